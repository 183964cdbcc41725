#pragma once
// Where a command of the command line (--out) may write: a new name, or a
// regular file it replaces whole, never inside the records folder nor the
// folder itself, and never a device, pipe, socket, folder or link, which a
// rename would put a plain file in place of.
#include <QString>

// Why `path` is refused, as the rest of a line after "morepo1: ", or empty
// when it may be written. `recordsFolder` may be empty (none can be named).
QString OutFileRefusal(const QString &path, const QString &recordsFolder);
