#pragma once
// A file rewritten whole goes through a temporary file beside it and a rename,
// so an interruption leaves the old file or the new one, never half of one.
// The rename happens only once every byte of the new content is on the disk;
// any failure drops the temporary file and leaves the old file as it was.
#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

bool WriteWholeFile(const QString &path, const QByteArray &bytes);

// Writes bytes at `offset` of a file (created when missing) and returns true
// once every byte is in the file; their sync to the disk is handed to the
// background syncer (core/BackgroundSync), which runs `onSyncFailure` on the
// window thread if it fails. On a failed write the file is put back as it was:
// no torn record of this write is left behind.
bool AppendSyncingLater(const QString &path, qint64 offset, const QByteArray &bytes,
                        std::function<void()> onSyncFailure);

// Makes a rename or a removal in the folder of `path` durable.
bool SyncFolderOf(const QString &path);

// Whether a file name is one of the temporary files WriteWholeFile makes for
// `target` (the target's name, a dot, six letters or digits).
bool IsTemporaryOf(const QString &fileName, const QString &target);

// The write step of both writers; tests put a failing one here to stand for a
// full disk in the middle of a write. Null restores write(2).
using WriteStep = ssize_t (*)(int fd, const void *data, size_t size);
void SetWriteStepForTests(WriteStep step);
