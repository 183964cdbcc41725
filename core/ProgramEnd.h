#pragma once
// The one way the program ends: the menu's end button, the closing of the
// menu's window, and the system's request to stop all come here.

// Saves the players once, closes every screen without asking anything, and
// leaves the event loop. Later calls do nothing.
void EndProgram();
