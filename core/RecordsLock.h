#pragma once
// One writer of a family's records at a time, whatever the single-copy socket
// could do (another user may have taken its folder, another login has its
// own): an advisory lock on "morepo1.lock" in the records folder itself, taken
// before any record is read and held until the program ends. The system lets
// it go with the process, so a killed copy leaves nothing that blocks.
#include <QString>

enum class RecordsLock {
    Held,       // this copy is the records' one writer
    HeldElsewhere,  // another running copy writes them: this one must not
    NotTaken,   // no lock file can be made or opened there (a folder that cannot be written)
};

// Takes the lock of `folder` for the rest of the process, letting go of one
// taken before (for another folder).
RecordsLock LockRecordsFolder(const QString &folder);
// The lock file's name in the records folder.
QString RecordsLockName();
