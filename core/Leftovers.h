#pragma once
// Files a killed program can leave behind, tidied at the next start: only
// those that provably hold nothing a child could lose.

// Temporary files of whole-file writes (`Player1.dat.XXXXXX` and the like, and
// the settings file's). A temporary file becomes a data file only by its
// rename, so one still carrying its temporary name was never the only copy.
void RemoveStaleTemporaries();
// After the players file was read (`count` players) and no delete is left
// unfinished: a history set aside by a delete that stood is removed; one whose
// delete never stood and whose own number is free is put back.
void TidyAsideHistories(int count);
