#include "core/Startup.h"

#include "core/AppState.h"
#include "core/DataLoad.h"
#include "core/FileLocations.h"
#include "core/RecordsLock.h"
#include "core/Settings.h"
#include "core/Waits.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The files that come with the program and are read from its folder; without
// any of them the program still runs (silent, without a picture or help).
void FindMissingShippedFiles()
{
    AppState &app = App();
    const QDir folder(app.AppPath);
    if (!QFileInfo(folder.filePath(QStringLiteral("Morepo1.bmp"))).isFile())
        app.MissingFiles.append(QStringLiteral("島の絵（Morepo1.bmp）"));
    QStringList sounds;
    for (const char *name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "100", "BATSU", "goukaku",
                             "hugokaku", "maru", "tasu", "hiku", "wa"}) {
        const QString file = QString::fromLatin1(name) + QStringLiteral(".wav");
        if (!QFileInfo(folder.filePath(file)).isFile())
            sounds.append(file);
    }
    if (!sounds.isEmpty())
        app.MissingFiles.append(QStringLiteral("音のファイル（%1）").arg(sounds.join(QStringLiteral("、"))));
    if (!QFileInfo(folder.filePath(QStringLiteral("help/index.html"))).isFile())
        app.MissingFiles.append(QStringLiteral("ヘルプ（help フォルダー）"));
}

}  // namespace

bool RunStartup(const QString &programDir)
{
    AppState &app = App();
    const ProgramFolders folders = FoldersFor(programDir);
    app.AppPath = folders.shipped;
    app.RecordsPath = folders.records;
    QString why;
    if (!MakeRecordsFolder(folders, &why)) {
        // One message, at the start; the shipped files still serve.
        app.RecordsFolderMissing = true;
        app.StartNotes.append(QStringLiteral("記録のフォルダー（%1）を作れませんでした（%2）。"
                                             "名前と記録は読み書きできません。フォルダーを作れるようにしてから、"
                                             "もれぽ１を起動し直してください。")
                                  .arg(folders.records.isEmpty() ? QStringLiteral("~/.local/share/morepo1") : folders.records,
                                       why));
    } else if (LockRecordsFolder(RecordsFolder()) == RecordsLock::HeldElsewhere) {
        // Its socket was not found (taken by another user, or another login's):
        // two writers would each write back their own names over the other's.
        app.PlayersUnreadable = true;
        ShowMessage(nullptr, QStringLiteral("もれぽ１は、ほかでも動いていて、同じ記録（%1）を使っています。"
                                            "記録がこわれないよう、こちらは何もせずに終わります。"
                                            "動いているほうのもれぽ１を使ってください。")
                                 .arg(RecordsFolder()));
        return false;
    } else {
        SeedKindOrder(folders);
    }
    app.SettingsFile = QStringLiteral("MOREPO.DAT");
    // The help lives in AppPath/help; the help service opens it from there.
    LoadSettings();
    FindMissingShippedFiles();
    LoadData();
    return true;
}

QString TakeStartNotice()
{
    AppState &app = App();
    QStringList parts;
    if (!app.MissingFiles.isEmpty())
        parts.append(QStringLiteral("もれぽ１といっしょに入っているはずの、次のファイルが見つかりません。"
                                    "このままでも使えますが、入れ直すことをおすすめします。\n・")
                     + app.MissingFiles.join(QStringLiteral("\n・")));
    parts += app.StartNotes;
    app.MissingFiles.clear();
    app.StartNotes.clear();
    return parts.join(QStringLiteral("\n\n"));
}
