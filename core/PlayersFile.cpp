#include "core/PlayersFile.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/FileLocations.h"
#include "core/WholeFile.h"

#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace {

const QString PlayersName = QStringLiteral("Player1.dat");

QString RecordsFile(const QString &name)
{
    return RecordsFolder() + QLatin1Char('/') + name;
}

// The first copy number free for the players file and every history alike, so
// the copies made together carry one number.
int FreeCopyNumber()
{
    for (int n = 1;; ++n) {
        bool free = !QFileInfo::exists(RecordsFile(CopyName(PlayersName, n)));
        for (int i = 1; i <= 5 && free; ++i)
            free = !QFileInfo::exists(RecordsFile(CopyName(HistoryBaseName(i), n)));
        if (free)
            return n;
    }
}

enum class OnDisk { Same, Changed, Unknown };

// Whether the players file is still what this copy read or last wrote. A file
// gone since holds nothing to keep.
OnDisk PlayersFileOnDisk(QByteArray *now)
{
    switch (ReadWholeFile(DataFileName("Player1.dat"), now)) {
    case FileRead::Missing:
        return OnDisk::Same;
    case FileRead::Unreadable:
        return OnDisk::Unknown;
    case FileRead::Read:
        break;
    }
    return *now == App().PlayersOnDisk ? OnDisk::Same : OnDisk::Changed;
}

// The cut file and the histories under the numbers of the names it cut go
// beside it as copies of one number; the next names start from fresh files.
bool KeepCutPlayersFile(const QByteArray &now)
{
    AppState &app = App();
    const int n = FreeCopyNumber();
    const QString copy = CopyName(PlayersName, n);
    if (!WriteWholeFile(RecordsFile(copy), now))
        return false;
    QStringList kept{copy};
    for (int i = app.PlayerCount + 1; i <= 5; ++i) {
        if (!QFileInfo::exists(HistoryFileName(i)))
            continue;
        const QString history = CopyName(HistoryBaseName(i), n);
        if (!MoveHistoryFile(HistoryFileName(i), RecordsFile(history)))
            return false;
        kept.append(history);
    }
    app.PlayersCut = false;
    app.PlayersNotice = QStringLiteral("こわれていた名前のファイルと、読めなかった名前の記録は、%1 として、"
                                       "同じフォルダー（%2）に残してあります。")
                            .arg(kept.join(QStringLiteral("、")), RecordsFolder());
    return true;
}

}  // namespace

QString CopyName(const QString &fileName, int n)
{
    const QString stem = fileName.endsWith(QLatin1String(".dat")) ? fileName.chopped(4) : fileName;
    return stem + QStringLiteral("-copy%1.dat").arg(n);
}

void TakePlayersFileAsRead(const QByteArray &bytes)
{
    App().PlayersOnDisk = bytes;
    App().PlayersCut = bytes.size() % PlayerRecordLength != 0;
}

void RememberPlayersFile(const QByteArray &bytes)
{
    App().PlayersOnDisk = bytes;
}

PlayersSave PrepareNamesChange()
{
    AppState &app = App();
    if (app.PlayersUnreadable)
        return PlayersSave::Failed;  // keep the names that are still in the file
    QByteArray now;
    switch (PlayersFileOnDisk(&now)) {
    case OnDisk::Unknown:
        return PlayersSave::Failed;
    case OnDisk::Changed:
        return PlayersSave::ChangedOnDisk;
    case OnDisk::Same:
        break;
    }
    if (app.PlayersCut && !KeepCutPlayersFile(now))
        return PlayersSave::Failed;
    return PlayersSave::Saved;
}

PlayersSave SavePlayerTable(const std::array<PlayerRecord, 6> &players, int count)
{
    const PlayersSave ready = PrepareNamesChange();
    if (ready != PlayersSave::Saved)
        return ready;
    const QByteArray bytes = EncodePlayerTable(players, count);
    if (!WriteWholeFile(DataFileName("Player1.dat"), bytes))
        return PlayersSave::Failed;
    RememberPlayersFile(bytes);
    return PlayersSave::Saved;
}

bool SavePlayers()
{
    AppState &app = App();
    // Unreadable or cut at start: the file keeps what this copy could not read.
    if (app.PlayersUnreadable || app.PlayersCut)
        return false;
    const QByteArray bytes = EncodePlayerTable(app.Players, app.PlayerCount);
    QByteArray now;
    switch (PlayersFileOnDisk(&now)) {
    case OnDisk::Unknown:
        return false;
    case OnDisk::Same:
        if (!WriteWholeFile(DataFileName("Player1.dat"), bytes))
            return false;
        RememberPlayersFile(bytes);
        return true;
    case OnDisk::Changed:
        break;
    }
    // Whoever wrote it last also moved the histories it counts on: it stays,
    // and this copy's names go beside it.
    const QString copy = CopyName(PlayersName, FreeCopyNumber());
    if (!WriteWholeFile(RecordsFile(copy), bytes))
        return false;
    app.PlayersNotice = QStringLiteral("名前のファイル（Player1.dat）が、もれぽ１を起動したあとで、ほかで書き換えられていました。"
                                       "そのファイルはそのまま残し、こちらの名前は %1 として、同じフォルダー（%2）に残しました。")
                            .arg(copy, RecordsFolder());
    return true;
}

QString TakePlayersFileNotice()
{
    return std::exchange(App().PlayersNotice, QString());
}
