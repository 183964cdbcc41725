#include "settings/PlayerNames.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/DeleteJournal.h"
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
    if (app.PlayersUnreadable)
        return NameResult::PlayersFailed;  // keep the names that are still in the file
    // The deleted history is first set aside, and removed only once the new
    // numbering and the players file stand. An aside left by an earlier delete
    // would tell a start that finishes this one the wrong place.
    for (int p = 1; p <= 5; ++p)
        if (QFile::exists(HistoryAsideName(p)) && !QFile::remove(HistoryAsideName(p)))
            return NameResult::HistoryFailed;
    // With every file from the deleted place on there, one number is free at
    // any moment of the moves: a start after a crash sees how far they came.
    for (int i = place; i <= count; ++i) {
        bool created = false;
        if (!CreateHistoryFile(HistoryFileName(i), &created))
            return NameResult::HistoryFailed;
    }

    std::array<PlayerRecord, 6> players = app.Players;
    for (int i = place + 1; i <= count; ++i)
        players[i - 1] = players[i];
    players[count] = PlayerRecord{};
    if (!WriteDeleteJournal(players, count - 1))
        return NameResult::PlayersFailed;

    FileMoves moves;
    bool moved = moves.Move(HistoryFileName(place), HistoryAsideName(place));
    for (int i = place + 1; moved && i <= count; ++i)
        moved = moves.Move(HistoryFileName(i), HistoryFileName(i - 1));
    if (!moved) {
        moves.Undo();
        DropDeleteJournal();
        return NameResult::HistoryFailed;
    }
    if (!CommitDeleteJournal()) {
        moves.Undo();
        DropDeleteJournal();
        return NameResult::PlayersFailed;
    }
    app.Players = players;
    app.PlayerCount = qint16(count - 1);
    QFile::remove(HistoryAsideName(place));
    return NameResult::Done;
}
