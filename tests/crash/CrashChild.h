#pragma once
// The two children of the crash test. Both begin as the program begins (the
// start's finishing of a cut-off delete, the settings and the data files).
#include <QString>

// Drives the writing paths through the library's own functions in a loop, and
// writes "B <step>" to `fd` before each step and "D" once it stands, until it
// is killed. With `killAtChange` > 0 it kills itself just before that change to
// the file system (KillSwitch). Never returns normally; 1 when a write failed
// on a healthy disk.
int RunWritingChild(const QString &programDir, unsigned seed, int nextId, int fd, long killAtChange);
// Prints what the start loaded, one fact a line, and "end" (see DumpLines).
int RunStartChild(const QString &programDir);
