#pragma once
// Every file step of deleting a player. The later history files take the
// number before theirs and the players file is rewritten without the player.
// The new table is first written beside the players file as a journal; if the
// program dies before the journal replaces the players file, the next start
// finishes the renumbering and puts the journal in place, so no child is ever
// counted from another child's history.
#include "core/Records.h"

#include <QString>
#include <array>

// The journal: the players table after the delete, beside the players file.
QString DeleteJournalName();
// Where the history of the player being deleted waits until the delete stands.
QString HistoryAsideName(int place);

// What the file steps of a delete came to; on a failure every file is as it was.
enum class DeleteOutcome {
    Done,
    HistoryFailed,  // a history file could not be created, set aside or moved
    PlayersFailed,  // the players file could not be written (or was unreadable at start)
    PlayersChanged, // the players file changed on the disk since it was read: nothing touched
};
// Deletes the player at `place` of the `*count` in `*players` from the files.
// When Done, *players and *count are the table the players file now holds.
DeleteOutcome DeletePlayerFiles(std::array<PlayerRecord, 6> *players, int *count, int place);

// At start, before the players file is read: completes a delete that was cut
// off. False when one is left that could not be finished (a folder that cannot
// be written, a journal that cannot be read): the players file and the history
// numbers then disagree, and nothing may be read as names or written.
bool FinishInterruptedDelete();
// After the players file was read (`count` players) and no delete is left
// unfinished: a history set aside by a delete that stood is removed; one whose
// delete never stood and whose own number is free is put back.
void TidyAsideHistories(int count);
