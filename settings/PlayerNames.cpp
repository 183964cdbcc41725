#include "settings/PlayerNames.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Records.h"
#include "core/TextCodec.h"

#include <QFile>
#include <QList>
#include <QPair>

QString StoredName(const QString &typed)
{
    const QString name = TrimSpaces(typed);
    return name + QString(qMax(0, NameBytes - Cp932Length(name)), QLatin1Char(' '));
}

NameResult AddPlayer(const QString &storedName)
{
    AppState &app = App();
    const int place = app.PlayerCount + 1;
    bool created = false;
    if (!CreateHistoryFile(HistoryFileName(place), &created))
        return NameResult::HistoryFailed;
    std::array<PlayerRecord, 6> players = app.Players;
    players[place] = PlayerRecord{};
    players[place].Name = storedName;
    if (!SavePlayerTable(players, place)) {
        if (created)
            QFile::remove(HistoryFileName(place));
        return NameResult::PlayersFailed;
    }
    app.Players = players;
    app.PlayerCount = qint16(place);
    // A history already lying under that number stays, and the tallies show it
    // now as the next start would.
    if (!created)
        RecountPlayer(place);
    return NameResult::Done;
}

NameResult RenamePlayer(int place, const QString &storedName)
{
    AppState &app = App();
    std::array<PlayerRecord, 6> players = app.Players;
    players[place].Name = storedName;
    if (!SavePlayerTable(players, app.PlayerCount))
        return NameResult::PlayersFailed;
    app.Players = players;
    return NameResult::Done;
}

namespace {

// The moves made so far, undone last first when a later step fails.
class FileMoves {
public:
    bool Move(const QString &from, const QString &to)
    {
        if (!QFile::exists(from))
            return true;
        if (!MoveHistoryFile(from, to))
            return false;
        done_.append({from, to});
        return true;
    }
    void Undo()
    {
        for (qsizetype i = done_.size() - 1; i >= 0; --i)
            MoveHistoryFile(done_[i].second, done_[i].first);
        done_.clear();
    }

private:
    QList<QPair<QString, QString>> done_;
};

}  // namespace

NameResult DeletePlayer(int place)
{
    AppState &app = App();
    const int count = app.PlayerCount;
    // The deleted history is first set aside, and removed only once the new
    // numbering and the players file stand.
    const QString aside = HistoryFileName(place) + QStringLiteral(".del");
    if (QFile::exists(aside) && !QFile::remove(aside))
        return NameResult::HistoryFailed;
    FileMoves moves;
    if (!moves.Move(HistoryFileName(place), aside))
        return NameResult::HistoryFailed;
    for (int i = place + 1; i <= count; ++i) {
        if (!moves.Move(HistoryFileName(i), HistoryFileName(i - 1))) {
            moves.Undo();
            return NameResult::HistoryFailed;
        }
    }

    std::array<PlayerRecord, 6> players = app.Players;
    for (int i = place + 1; i <= count; ++i)
        players[i - 1] = players[i];
    players[count] = PlayerRecord{};
    if (!SavePlayerTable(players, count - 1)) {
        moves.Undo();
        return NameResult::PlayersFailed;
    }
    app.Players = players;
    app.PlayerCount = qint16(count - 1);
    QFile::remove(aside);
    return NameResult::Done;
}
