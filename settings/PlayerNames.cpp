/*
 * Carries out adding, renaming and deleting a player on a copy of the table in App(), and puts the
 * copy into memory only after the disk step has reported success. Adding needs a fixed order:
 * names change prepared, history file created, table saved. A failure at any of these returns
 * before memory is touched and reaches the caller as a NameResult.
 */
#include "settings/PlayerNames.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/PlayerDelete.h"
#include "core/PlayersFile.h"
#include "core/Records.h"
#include "core/TextCodec.h"

#include <QFile>

namespace {

// Only for a save that failed: Saved itself would come out as PlayersFailed, so callers test for
// it first.
NameResult ResultOf(PlayersSave saved)
{
    return saved == PlayersSave::ChangedOnDisk ? NameResult::PlayersChanged : NameResult::PlayersFailed;
}

}  // namespace

QString StoredName(const QString &typed)
{
    const QString name = TrimSpaces(typed);
    // The padding counts code page 932 bytes, not characters: two full-width characters take 4
    // bytes and get 8 spaces. A name over 12 bytes gets none and is returned uncut.
    return name + QString(qMax(0, NameBytes - Cp932Length(name)), QLatin1Char(' '));
}

NameResult AddPlayer(const QString &storedName)
{
    AppState &app = App();
    // Players are numbered from 1 in a table of 6 slots, so the caller must see that PlayerCount
    // is below 5.
    const int place = app.PlayerCount + 1;
    // First, so a history left by a name the players file cut is set aside
    // before this name's place is looked at.
    if (const PlayersSave ready = PrepareNamesChange(); ready != PlayersSave::Saved)
        return ResultOf(ready);
    bool created = false;
    if (!CreateHistoryFile(HistoryFileName(place), &created))
        return NameResult::HistoryFailed;
    std::array<PlayerRecord, 6> players = app.Players;
    players[place] = PlayerRecord{};
    players[place].Name = storedName;
    if (const PlayersSave saved = SavePlayerTable(players, place); saved != PlayersSave::Saved) {
        // Only a file this call created is taken back; an older history is not ours to delete.
        if (created)
            QFile::remove(HistoryFileName(place));
        return ResultOf(saved);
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
    if (const PlayersSave saved = SavePlayerTable(players, app.PlayerCount); saved != PlayersSave::Saved)
        return ResultOf(saved);
    app.Players = players;
    return NameResult::Done;
}

NameResult DeletePlayer(int place)
{
    AppState &app = App();
    std::array<PlayerRecord, 6> players = app.Players;
    int count = app.PlayerCount;
    switch (DeletePlayerFiles(&players, &count, place)) {
    case DeleteOutcome::HistoryFailed:
        return NameResult::HistoryFailed;
    case DeleteOutcome::PlayersFailed:
        return NameResult::PlayersFailed;
    case DeleteOutcome::PlayersChanged:
        return NameResult::PlayersChanged;
    case DeleteOutcome::Done:
        break;
    }
    app.Players = players;
    app.PlayerCount = qint16(count);
    return NameResult::Done;
}
