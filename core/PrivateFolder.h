#pragma once
// A folder only this user can enter, for the single-copy socket: no other user
// can reach, take or flood what lies in it.
#include <QString>
#include <sys/types.h>

// A real directory (not a link) owned by `uid`, with no access for group or others.
bool IsPrivateFolder(const QString &path, uid_t uid);
// $XDG_RUNTIME_DIR when it is private; otherwise <temp>/morepo1-<uid>, made
// with mode 0700 when missing. Empty when neither is private (another user
// made the temporary one first, or made it open to others).
QString PrivateRuntimeFolder();
