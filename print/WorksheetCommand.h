#pragma once
// `morepo1 --worksheet KINDS [--seed N] [--sheets N] --out FILE.pdf`: writes the
// worksheets and ends. It opens no window, takes no single-copy lock (so it runs
// beside an open program) and reads or writes no record or setting.
#include "core/CommandLine.h"

// Returns the program's exit status: 0 written, 1 not written (the reason on stderr).
int RunWorksheetCommand(const WorksheetOrder &order, int argc, char *argv[]);
