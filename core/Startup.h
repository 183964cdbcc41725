#pragma once
#include <QString>

// The start-up steps after the single-copy check: the folders of the program
// (core/FileLocations: the records folder is made and seeded when installed),
// settings file, help, settings and data files. Each step runs even when one
// before failed.
void RunStartup(const QString &programDir);
// What the start found wrong with the files, as one message for the guardian,
// given once: later calls return an empty text.
QString TakeStartNotice();
