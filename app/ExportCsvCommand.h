#pragma once
// `morepo1 --export-csv N --out FILE`: one child's sets as a CSV file, with no
// window and no application object. It reads the players and the child's
// history and writes only FILE, so it also runs while the program is open
// (it never asks for the running copy's socket).
#include <QString>

// Returns the program's exit status; what went wrong goes to `err` as one line.
int RunExportCsvCommand(const QString &programDir, int player, const QString &outFile, QString *err);
