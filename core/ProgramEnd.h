#pragma once
// The one way the program ends: the menu's end button, the closing of the
// menu's window, and the system's request to stop all come here.

// Saves the players once, closes every screen without asking anything, and
// leaves the event loop. Later calls do nothing. A players file that could not
// be written is told to the guardian first.
void EndProgram();
// The same at the system's request (shutdown, a closed terminal): nobody may
// be there to close a message, so a failed write is not told.
void EndProgramOnSignal();
