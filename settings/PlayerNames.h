#pragma once
// Adding, renaming and deleting a registered player together with the files:
// the history files and the players file change at once, and when any write
// fails everything is put back, so memory and disk keep telling one story.
#include <QString>

enum class NameResult {
    Done,
    HistoryFailed,  // a history file could not be created, moved or deleted
    PlayersFailed,  // the players file could not be written
    PlayersChanged, // the players file changed on the disk since it was read: nothing changed
};

// Trimmed of half-width spaces and padded with them to 12 bytes in code page 932.
QString StoredName(const QString &typed);

NameResult AddPlayer(const QString &storedName);
NameResult RenamePlayer(int place, const QString &storedName);
NameResult DeletePlayer(int place);
