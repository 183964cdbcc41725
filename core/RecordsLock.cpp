/*
 * Takes an exclusive flock on a file in the records folder and keeps its descriptor in `held`,
 * since closing that would drop the lock.
 */
#include "core/RecordsLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The descriptor that holds the lock; it stays open for the process's life.
int held = -1;

}  // namespace

QString RecordsLockName()
{
    return QStringLiteral("morepo1.lock");
}

RecordsLock LockRecordsFolder(const QString &folder)
{
    // A flock belongs to its open descriptor, so a second call for the same folder would otherwise
    // be refused by this process's own lock.
    if (held >= 0) {
        ::close(held);
        held = -1;
    }
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + RecordsLockName());
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // a read-only folder's
    if (fd < 0)
        return RecordsLock::NotTaken;
    int locked;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        // Read before close(), which may change errno.
        const bool elsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return elsewhere ? RecordsLock::HeldElsewhere : RecordsLock::NotTaken;
    }
    held = fd;
    return RecordsLock::Held;
}
