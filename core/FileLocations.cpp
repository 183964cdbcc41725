#include "core/FileLocations.h"

#include "core/AppState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString ProgramName = QStringLiteral("morepo1");

QString DataHome()
{
    // A relative XDG path is to be ignored, as the settings file does.
    const QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!base.isEmpty() && QDir::isAbsolutePath(base))
        return QDir::cleanPath(base);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

}  // namespace

ProgramFolders FoldersFor(const QString &programDir)
{
    QString dir = QDir::cleanPath(programDir);
    const QString share = QDir::cleanPath(dir + QStringLiteral("/../share/") + ProgramName);
    if (QFileInfo(dir).fileName() == QLatin1String("bin") && QFileInfo(share).isDir())
        return {share, DataHome() + QLatin1Char('/') + ProgramName, true};
    return {dir, dir, false};
}

QString ExecutableFolder()
{
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe.canonicalFilePath()).absolutePath();
}

bool IsRecordsFile(const QString &name)
{
    static const QRegularExpression rewritten(QStringLiteral("^(player1|order1|kiroku1[0-9])\\.dat(\\..*)?$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return rewritten.match(name).hasMatch();
}

QString RecordsFolder()
{
    return App().RecordsPath.isEmpty() ? App().AppPath : App().RecordsPath;
}

QString ProgramFile(const QString &name)
{
    return (IsRecordsFile(name) ? RecordsFolder() : App().AppPath) + QLatin1Char('/') + name;
}

bool PrepareRecordsFolder(const ProgramFolders &folders)
{
    if (folders.records == folders.shipped)
        return true;
    if (!QDir().mkpath(folders.records))
        return false;
    const QString order = folders.records + QStringLiteral("/Order1.dat");
    const QFileInfo present(order);
    if (present.exists() && (present.size() > 0 || !present.isFile()))
        return true;
    QFile::remove(order);  // empty: holds nothing to keep
    return QFile::copy(folders.shipped + QStringLiteral("/Order1.dat"), order);
}
