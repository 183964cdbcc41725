/*
 * Judges and makes folders closed to group and others, asking the system directly through lstat,
 * stat and mkdir. Choosing the runtime folder relies on the privacy check and answers a failure
 * with an empty string. Making a chain of folders checks only that each level is a folder, and
 * turns errno into words for the guardian.
 */
#include "core/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

bool IsPrivateFolder(const QString &path, uid_t uid)
{
    struct stat st {};
    if (path.isEmpty() || lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // The mask 077 covers the group and other bits: mode 0700 leaves 0 and passes, 0750 leaves 050
    // and fails. As lstat does not follow links, a link fails S_ISDIR.
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 077) == 0;
}

QString PrivateRuntimeFolder()
{
    const uid_t uid = getuid();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime, uid))
        return runtime;
    // The temporary folder is shared: a folder of that name made by someone
    // else, or open to others, is never used.
    const QString own = QDir::tempPath() + QStringLiteral("/morepo1-%1").arg(uid);
    // EEXIST is no failure here, since an earlier run may have made the folder; the check below
    // decides whether it is used.
    if (mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return IsPrivateFolder(own, uid) ? own : QString();
}

namespace {

QString ReasonOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("書き込む権限がありません");
    case EROFS:
        return QStringLiteral("読み出し専用のディスクです");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクに空きがありません");
    case EEXIST:
    case ENOTDIR:
        return QStringLiteral("同じ名前のファイルがあって、フォルダーを作れません");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace

bool MakePrivateFolders(const QString &path, QString *why)
{
    const QString clean = QDir::cleanPath(path);
    if (!QDir::isAbsolutePath(clean)) {
        if (why)
            *why = QStringLiteral("フォルダーの場所がわかりません");
        return false;
    }
    // From the top down, so each folder made is 0700 from its first moment.
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString at;
    // For "/a/b" this tries "/a", then "/a/b". Folders made before a failure stay.
    for (const QString &part : parts) {
        at += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(at);
        struct stat st {};
        if (::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        if (::mkdir(name.constData(), 0700) == 0)
            continue;
        // Copied at once, because later calls may overwrite errno.
        const int error = errno;
        if (error == EEXIST && QFileInfo(at).isDir())
            continue;  // made meanwhile, or a link to a folder
        if (why)
            *why = ReasonOf(error);
        return false;
    }
    return true;
}
