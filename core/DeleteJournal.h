#pragma once
// Deleting a player renumbers the later history files and rewrites the players
// file. The new table is first written beside the players file as a journal;
// if the program dies before the journal replaces the players file, the next
// start finishes the renumbering and puts the journal in place, so no child is
// ever counted from another child's history.
#include "core/Records.h"

#include <QString>
#include <array>

// Where the history of the player being deleted waits until the delete stands.
QString HistoryAsideName(int place);
bool WriteDeleteJournal(const std::array<PlayerRecord, 6> &players, int count);
// One rename puts the journal in place of the players file.
bool CommitDeleteJournal();
void DropDeleteJournal();
// At start, before the players file is read: completes a delete that was cut
// off. False when one is left that could not be finished (a folder that cannot
// be written, a journal that cannot be read): the players file and the history
// numbers then disagree, and nothing may be read as names or written.
bool FinishInterruptedDelete();
