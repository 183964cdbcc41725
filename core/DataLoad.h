#pragma once
// The start's reading of the data files, above the units it orders: a delete
// cut off is finished (core/PlayerDelete) and the leftovers of a kill are
// tidied (core/Leftovers) before the players file is read.

// Fills Places, KindOrder, Players and PlayerCount and recounts the tallies.
// What the guardian must be told goes to StartNotes and MissingFiles; no file
// that could not be read is ever written back.
void LoadData();
