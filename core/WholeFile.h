#pragma once
// A file rewritten whole goes through a temporary file beside it and a rename,
// so an interruption leaves the old file or the new one, never half of one.
// The rename happens only once every byte of the new content is on the disk;
// any failure drops the temporary file and leaves the old file as it was.
#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

// Who may read a file the program makes: its own files (records, settings,
// journals) are the user's alone; a file the user asks to have written
// elsewhere (an export) gets what the user's umask gives.
enum class NewFile { Private, AsUmask };

// A file that is there keeps its permissions; a new one is made as `access` says.
bool WriteWholeFile(const QString &path, const QByteArray &bytes, NewFile access = NewFile::Private);

// The same, for content made a piece at a time, so no more than a piece is
// ever held: Append() the pieces, then Commit(). Without a Commit() that
// succeeded, the temporary file goes and the old file stays as it was.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString &path, NewFile access = NewFile::Private);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;
    bool Append(const QByteArray &bytes);
    bool Commit();

private:
    bool Flush();
    QString path_;
    QByteArray temporary_;
    QByteArray pending_;
    int fd_ = -1;
    bool failed_ = false;
};

// Creates an empty file of the program's own (0600) when none is there; with
// `newOnly` an existing one is a failure. An existing file is never emptied.
bool CreateEmptyFile(const QString &path, bool newOnly = false);

// Writes bytes at `offset` of a file (created when missing, 0600) and returns true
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
