#pragma once
// How the history moves a player's tallies: one rule, for the recount of a
// whole history at start and for a set just stored.
#include "core/Records.h"

#include <QByteArray>

// A record of a known mode (a test or a practice) and kind (1..KindCount); any other is damage.
bool IsValidHistory(const HistoryRecord &record);
// The score of a stored set, 0..100 for ten problems: right answers in hundredths
// of the problems, rounded; a damaged record that counts no problems scores 0.
int RecordScore(const HistoryRecord &record);
// Moves the tallies by one valid record: a test or a practice taken, and
// passed; a passed test puts the player at its kind, and the last kind's
// completes a lap, back at the start. Each tally stops at 32,767.
void CountRecord(PlayerRecord &player, const HistoryRecord &record);
// (The recount of a whole history file's bytes: core/DataFiles.)
