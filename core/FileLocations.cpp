#include "core/FileLocations.h"

#include "core/AppState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // "player1", "order1" or "kiroku1" and a digit, in any case, then ".dat",
    // then nothing or "." and more ("Player1.dat.new"). As the rule has always
    // read names, one may end in a line break but hold no other, and broken
    // text (a lone surrogate) is never one.
    QStringView rest(name);
    if (rest.endsWith(u'\n'))
        rest.chop(1);
    if (rest.contains(u'\n') || !rest.isValidUtf16())
        return false;
    const auto take = [&rest](QStringView start) {
        if (!rest.startsWith(start, Qt::CaseInsensitive))
            return false;
        rest = rest.mid(start.size());
        return true;
    };
    const auto takeDigit = [&rest] {
        if (rest.isEmpty() || rest.front() < u'0' || rest.front() > u'9')
            return false;
        rest = rest.mid(1);
        return true;
    };
    const bool stem = take(u"player1") || take(u"order1") || (take(u"kiroku1") && takeDigit());
    return stem && take(u".dat") && (rest.isEmpty() || rest.front() == u'.');
}

QString RecordsFolder()
{
    return App().RecordsPath.isEmpty() ? App().AppPath : App().RecordsPath;
}

QString ProgramFile(const QString &name)
{
    return (IsRecordsFile(name) ? RecordsFolder() : App().AppPath) + QLatin1Char('/') + name;
}

QString SchoolFileName(const char *name)
{
    return RecordsFolder() + QLatin1Char('/') + QLatin1String(name);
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
