#pragma once
// The teacher's view during the load, a process of its own, as the teacher's
// window works: the class listener (LISTEN morepo1_sets, its own connection)
// says a set was stored for the class, and the class view is read again on a
// second connection; both reconnect by themselves when the server goes away.
#include <QString>

struct ViewOptions {
    int classId = 0;
    QString log;
};

// Until SIGTERM. Writes to the log: "read US PUPIL SETS_TODAY" for each pupil
// whose count changed in the read finished at US, "down US" when the
// listener lost the server and "up US" when it heard it again.
int RunView(const ViewOptions &options);
