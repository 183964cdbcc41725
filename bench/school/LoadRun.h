#pragma once
// The load: a room of PCs storing sets into the one server while a teacher's
// view is open, the server restarted in the middle, then the count.
#include "bench/school/BenchCluster.h"
#include "bench/school/Tally.h"

#include <QList>

struct LoadOptions {
    double minutes = 10;
    int pcs = 40;
    int classId = 0;
    QList<int> pupils;  // the class's pupils; PC i is pupil i (mod their number)
    QString folder;     // where the PCs' records folders go
    QString program;    // this bench, started again as a PC or as the view
};

// The PCs' login role (in morepo1_pc) and the teacher's of `className`, each
// with its service file and .pgpass under `folder`: the environments that use them.
struct LoadRoles {
    QProcessEnvironment pc, teacher;
};
bool MakeLoadRoles(BenchCluster &cluster, const QString &folder, const QString &className, LoadRoles *roles,
                   QString *error);

// False when the run could not be made (and why in `error`).
bool RunLoad(BenchCluster &cluster, const LoadOptions &options, const LoadRoles &roles, LoadTally *tally,
             QString *error);
