/*
 * Decides whether an output path may be written, returning a message or an empty string. It
 * compares folders in resolved form, then checks what already stands at the path.
 */
#include "core/OutFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

// The folder as the system resolves it, links and all; as written when it is not there.
QString Resolved(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

}  // namespace

QString OutFileRefusal(const QString &path, const QString &recordsFolder)
{
    const QFileInfo out(path);
    if (!recordsFolder.isEmpty()) {
        const QString records = Resolved(recordsFolder);
        // The first test catches a file directly in the records folder, the second the folder
        // itself, also when reached through a link.
        if (Resolved(out.absolutePath()) == records || Resolved(path) == records)
            return QStringLiteral("--out %1 is in the records folder %2, which holds the children's records; "
                                  "give a file elsewhere")
                .arg(path, recordsFolder);
    }
    struct stat st {};
    // lstat does not follow links, so a link is refused even if it leads to a regular file. A new
    // name makes the call fail and passes.
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return QStringLiteral("--out %1 is not a regular file; give a new name or a file to replace").arg(path);
    return {};
}
