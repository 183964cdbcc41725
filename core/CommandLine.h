#pragma once
// The program's command line: --help and --version print and end the program
// before any window, file or running copy is looked at; an unknown option is a
// one-line error with status 2. Qt's own options (-platform, -session …) pass on
// to the application object. --export-csv N --out FILE asks for a child's sets
// as a CSV file, written without a window (app/ExportCsvCommand).
#include <QString>
#include <QStringList>

struct CommandLineOutcome {
    bool run = true;  // false: end with `status`
    int status = 0;
    int exportPlayer = 0;  // 1..5: write that player's sets as CSV to `outFile` instead of running
    QString outFile;
};

// `arguments` starts with the program's name; help and version go to `out`,
// the error to `err`. Reads no file: the folders are only named.
CommandLineOutcome HandleCommandLine(const QStringList &arguments, const QString &recordsFolder,
                                     const QString &settingsFile, QString *out, QString *err);
