#pragma once
// The teacher's view during the load, a process of its own: it LISTENs on
// morepo1_sets and, on each notification for its class, reads the class view
// again; it reconnects by itself when the server goes away.
#include <QString>

struct ViewOptions {
    int classId = 0;
    QString log;
};

// Until SIGTERM. Writes to the log: "read US PUPIL SETS_TODAY" for each pupil
// whose count changed in the read finished at US, "down US" when the
// connection was lost and "up US" when it was made again.
int RunView(const ViewOptions &options);
