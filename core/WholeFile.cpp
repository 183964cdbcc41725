#include "core/WholeFile.h"

#include "core/BackgroundSync.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

WriteStep writeStep = nullptr;

ssize_t WriteSome(int fd, const char *data, size_t size)
{
    return writeStep ? writeStep(fd, data, size) : ::write(fd, data, size);
}

// Every byte written, or false: a short write on a full disk is a failure.
bool WriteAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = WriteSome(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= size_t(n);
    }
    return true;
}

// Writes `tail` at `offset` again after a failed append, with the plain system
// call: the write step may be the very one that failed.
bool PutBack(int fd, qint64 offset, const QByteArray &tail)
{
    qsizetype done = 0;
    while (done < tail.size()) {
        const ssize_t n = ::pwrite(fd, tail.constData() + done, size_t(tail.size() - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The new file gets the old one's permissions, or what a new file of its kind gets.
mode_t ModeFor(const QByteArray &target, NewFile access)
{
    struct stat old {};
    if (::stat(target.constData(), &old) == 0)
        return old.st_mode & 07777;
    if (access == NewFile::Private)
        return 0600;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Each piece goes to the disk once this much is waiting.
constexpr qsizetype PieceBytes = 1 << 16;

}  // namespace

void SetWriteStepForTests(WriteStep step)
{
    writeStep = step;
}

bool SyncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

WholeFileWriter::WholeFileWriter(const QString &path, NewFile access)
    : path_(path), temporary_(QFile::encodeName(path) + ".XXXXXX")
{
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    failed_ = fd_ < 0 || ::fchmod(fd_, ModeFor(QFile::encodeName(path), access)) != 0;
}

WholeFileWriter::~WholeFileWriter()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.constData());
    }
}

bool WholeFileWriter::Flush()
{
    failed_ = failed_ || !WriteAll(fd_, pending_);
    pending_.clear();
    return !failed_;
}

bool WholeFileWriter::Append(const QByteArray &bytes)
{
    if (failed_)
        return false;
    pending_ += bytes;
    return pending_.size() < PieceBytes || Flush();
}

bool WholeFileWriter::Commit()
{
    if (fd_ < 0)
        return false;
    bool written = !failed_ && Flush() && ::fsync(fd_) == 0;
    written = ::close(std::exchange(fd_, -1)) == 0 && written;
    if (!written || std::rename(temporary_.constData(), QFile::encodeName(path_).constData()) != 0) {
        ::unlink(temporary_.constData());
        failed_ = true;
        return false;
    }
    // The new content is in place and on the disk; syncing the folder makes the
    // rename itself outlast a power cut. Its failure changes nothing written.
    SyncFolderOf(path_);
    return true;
}

bool WriteWholeFile(const QString &path, const QByteArray &bytes, NewFile access)
{
    WholeFileWriter writer(path, access);
    return writer.Append(bytes) && writer.Commit();
}

bool CreateEmptyFile(const QString &path, bool newOnly)
{
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (newOnly ? O_EXCL : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool AppendSyncingLater(const QString &path, qint64 offset, const QByteArray &bytes,
                        std::function<void()> onSyncFailure)
{
    // A missing file is created, as every data file is when opened.
    const QByteArray name = QFile::encodeName(path);
    const bool existed = ::access(name.constData(), F_OK) == 0;
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // What lies from `offset` on (a torn tail) is put back as it was if the
    // write fails, so a failed write leaves the file byte for byte.
    struct stat info {};
    QByteArray tail;
    bool stored = ::fstat(fd, &info) == 0;
    if (stored && info.st_size > offset) {
        tail.resize(qsizetype(info.st_size - offset));
        stored = ::pread(fd, tail.data(), size_t(tail.size()), off_t(offset)) == ssize_t(tail.size());
    }
    stored = stored && ::lseek(fd, off_t(offset), SEEK_SET) == off_t(offset) && WriteAll(fd, bytes);
    if (stored) {
        // The same descriptor is synced, so a failure of the write-back is seen.
        // A new file's folder is synced after it; that failure loses no byte of the record.
        std::function<void()> afterSynced;
        if (!existed)
            afterSynced = [path] { SyncFolderOf(path); };
        SyncInBackground(fd, std::move(afterSynced), std::move(onSyncFailure));
        return true;
    }
    // The caller tells the failed write; a tail that cannot be put back is at
    // worst a torn record, which the readers skip and the next append overwrites.
    if (::ftruncate(fd, off_t(offset)) == 0 && PutBack(fd, offset, tail))
        ::fdatasync(fd);
    ::close(fd);
    return false;
}

bool IsTemporaryOf(const QString &fileName, const QString &target)
{
    if (fileName.size() != target.size() + 7 || !fileName.startsWith(target + QLatin1Char('.')))
        return false;
    for (qsizetype i = target.size() + 1; i < fileName.size(); ++i)
        if (!fileName[i].isLetterOrNumber() || fileName[i].unicode() > 127)
            return false;
    return true;
}
