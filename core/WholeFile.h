#pragma once
// A file rewritten whole goes through a temporary file beside it and a rename,
// so an interruption leaves the old file or the new one, never half of one.
// The rename happens only once every byte of the new content is on the disk;
// any failure drops the temporary file and leaves the old file as it was.
#include <QByteArray>
#include <QString>
#include <sys/types.h>

bool WriteWholeFile(const QString &path, const QByteArray &bytes);

// Writes bytes at `offset` of a file (created when missing) and makes them
// durable (fdatasync) before returning true. On failure the file is put back
// as it was: no torn record of this write is left behind.
bool AppendDurably(const QString &path, qint64 offset, const QByteArray &bytes);

// Makes a rename or a removal in the folder of `path` durable.
bool SyncFolderOf(const QString &path);

// Whether a file name is one of the temporary files WriteWholeFile makes for
// `target` (the target's name, a dot, six letters or digits).
bool IsTemporaryOf(const QString &fileName, const QString &target);

// The write step of both writers; tests put a failing one here to stand for a
// full disk in the middle of a write. Null restores write(2).
using WriteStep = ssize_t (*)(int fd, const void *data, size_t size);
void SetWriteStepForTests(WriteStep step);
