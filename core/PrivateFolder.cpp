#include "core/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool IsPrivateFolder(const QString &path, uid_t uid)
{
    struct stat st {};
    if (path.isEmpty() || lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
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
    if (mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return IsPrivateFolder(own, uid) ? own : QString();
}
