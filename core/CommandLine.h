#pragma once
// The program's command line: --help and --version print and end the program
// before any window, file or running copy is looked at; an unknown option is a
// one-line error with status 2. Qt's own options (-platform, -session …) pass on
// to the application object. --worksheet and --export-csv N write a PDF or a
// child's sets as CSV to --out without a window (print/WorksheetCommand,
// app/ExportCsvCommand).
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Worksheets asked for with --worksheet: written as a PDF without a window,
// without the running copy's socket and without reading or writing any record.
struct WorksheetOrder {
    static constexpr int MostSheets = 50;
    // Kinds × sheets in one PDF: as many as the worksheet dialog can ask for
    // (25 kinds × 20), so no mistyped list runs for minutes into a huge file.
    static constexpr int MostSheetsInAll = 500;
    QList<int> kinds;            // each 1..KindCount
    std::optional<quint32> seed; // none: the caller draws one
    int sheets = 1;              // of each kind
    QString out;
};

struct CommandLineOutcome {
    bool run = true;  // false: end with `status`
    int status = 0;
    std::optional<WorksheetOrder> worksheet;  // with run: write these and end
    int exportPlayer = 0;  // 1..5: write that player's sets as CSV to `outFile` instead of running
    QString outFile;
    bool schoolSetup = false;  // set the school's server up (app/SchoolCommands) and end
    QString schoolRoster;      // add the classes and names of this CSV file and end
    QString schoolTeacher, schoolTeacherClass;  // let this teacher's role keep this class and end
};

// `arguments` starts with the program's name; help and version go to `out`,
// the error to `err`. Reads no file: the folders are only named.
CommandLineOutcome HandleCommandLine(const QStringList &arguments, const QString &recordsFolder,
                                     const QString &settingsFile, QString *out, QString *err);
