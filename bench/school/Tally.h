#pragma once
// The count at the end of the load, on the server: what the PCs made against
// what it holds, and the latencies of the store and of the teacher's view.
#include "school/Pg.h"

#include <QString>
#include <QStringList>

struct LoadTally {
    qsizetype made = 0, stored = 0, lost = 0, twiceByUuid = 0, twiceByKey = 0;
    qsizetype notWhole = 0;      // sets on the server without exactly ten problems
    qsizetype unknown = 0;       // sets on the server no PC said it made
    qsizetype leftInOutboxes = 0, appendFailures = 0, missingLogs = 0;
    qsizetype noStoreSeen = 0;   // made, but the PC never heard the server had it
    qsizetype viewMissed = 0;    // stored, but no read of the view ever showed it
    double storeP50 = 0, storeP95 = 0, storeMax = 0;  // ms
    double viewP50 = 0, viewP95 = 0, viewMax = 0;     // ms
    int viewDowns = 0;
    int pcsNotEnded = 0;        // PCs that did not end cleanly
    bool allBack = true;        // every PC and the view connected again after the restart

    // Something was lost, doubled or left behind: a fault, whatever the timings.
    bool faulty() const
    {
        return lost || twiceByUuid || twiceByKey || notWhole || unknown || leftInOutboxes || appendFailures
               || missingLogs || noStoreSeen || viewMissed || pcsNotEnded || !allBack;
    }
};

// `pcLogs` as PcProcess writes them, `viewLog` as ViewProcess does; `server`
// a superuser's connection to the school's database.
LoadTally CountLoad(PgConnection &server, const QStringList &pcLogs, const QString &viewLog);
