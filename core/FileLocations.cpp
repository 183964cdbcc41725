#include "core/FileLocations.h"

#include "core/AppState.h"
#include "core/PrivateFolder.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <pwd.h>
#include <unistd.h>

namespace {

const QString ProgramName = QStringLiteral("morepo1");

QString DataHome()
{
    // A relative XDG path is to be ignored, as the settings file does.
    const QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!base.isEmpty() && QDir::isAbsolutePath(base))
        return QDir::cleanPath(base);
    const QString home = UserHome();
    return home.isEmpty() ? QString() : QDir(home).filePath(QStringLiteral(".local/share"));
}

}  // namespace

ProgramFolders FoldersFor(const QString &programDir)
{
    QString dir = QDir::cleanPath(programDir);
    const QString share = QDir::cleanPath(dir + QStringLiteral("/../share/") + ProgramName);
    if (QFileInfo(dir).fileName() == QLatin1String("bin") && QFileInfo(share).isDir()) {
        const QString data = DataHome();
        return {share, data.isEmpty() ? QString() : QDir(data).filePath(ProgramName), true};
    }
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

QString UserHome()
{
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home);
    const passwd *entry = ::getpwuid(::getuid());
    if (entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return QDir::cleanPath(QFile::decodeName(entry->pw_dir));
    return {};
}

bool MakeRecordsFolder(const ProgramFolders &folders, QString *why)
{
    if (folders.records == folders.shipped)
        return true;
    if (folders.records.isEmpty()) {
        *why = QStringLiteral("ホームフォルダーがわかりません。HOME を設定してください");
        return false;
    }
    return MakePrivateFolders(folders.records, why);
}

bool SeedKindOrder(const ProgramFolders &folders)
{
    if (folders.records == folders.shipped)
        return true;
    const QString order = folders.records + QStringLiteral("/Order1.dat");
    const QFileInfo present(order);
    if (present.exists() && (present.size() > 0 || !present.isFile()))
        return true;
    QFile shipped(folders.shipped + QStringLiteral("/Order1.dat"));
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    // Empty or missing: there is nothing to keep. Private, as every records file.
    return WriteWholeFile(order, shipped.readAll());
}
