#pragma once
// Files a killed program can leave behind, tidied at the next start: only
// those that provably hold nothing a child could lose. (What a cut-off delete
// leaves is finished or tidied by core/PlayerDelete.)

// Temporary files of whole-file writes (`Player1.dat.XXXXXX` and the like, and
// the settings file's). A temporary file becomes a data file only by its
// rename, so one still carrying its temporary name was never the only copy.
void RemoveStaleTemporaries();
