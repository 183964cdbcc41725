#pragma once
// A folder only this user can enter: for the single-copy socket, so no other
// user can reach, take or flood what lies in it, and for the records and
// settings, which hold the children's names.
#include <QString>
#include <sys/types.h>

// A real directory (not a link) owned by `uid`, with no access for group or others.
bool IsPrivateFolder(const QString &path, uid_t uid);
// $XDG_RUNTIME_DIR when it is private; otherwise <temp>/morepo1-<uid>, made
// with mode 0700 when missing. Empty when neither is private (another user
// made the temporary one first, or made it open to others).
QString PrivateRuntimeFolder();

// Makes `path` and any folder missing above it with mode 0700 (a folder that
// is there keeps the modes its user gave it). False when it cannot be made:
// `why` then says so in Japanese, for the guardian.
bool MakePrivateFolders(const QString &path, QString *why = nullptr);
