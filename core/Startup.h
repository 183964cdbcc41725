#pragma once
#include <QString>

// The start-up steps after the single-copy check: the folders of the program
// (core/FileLocations: the records folder is made and seeded when installed),
// the records' lock (core/RecordsLock), settings file, help, settings and data
// files. Each step runs even when one before failed. False only when another
// running copy holds the records: the guardian has been told, nothing was
// read or written, and this copy must end.
bool RunStartup(const QString &programDir);
// What the start found wrong with the files, as one message for the guardian,
// given once: later calls return an empty text.
QString TakeStartNotice();
