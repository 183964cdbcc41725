#pragma once
// Where every file of the program is read from and written to; the one rule.
//   Run from a build folder: everything in the one program folder (the executable's).
//   Installed (<prefix>/bin/morepo1 beside <prefix>/share/morepo1/): the shipped files
//   (island, sounds, help, place1.dat, the first Order1.dat) are read from
//   share/morepo1/; the files the program rewrites (players, histories, the order of
//   kinds) live in the user's records folder, $XDG_DATA_HOME/morepo1
//   (~/.local/share/morepo1 when unset), so each user has their own children.
//   The folders the program makes there are 0700 and its files 0600.
#include <QString>

struct ProgramFolders {
    QString shipped;  // becomes AppPath
    QString records;  // becomes RecordsPath
    bool installed = false;
};

// Decides the folders from the executable's folder and the environment; touches
// no file. Installed with no home to be found, `records` is empty.
ProgramFolders FoldersFor(const QString &programDir);
// The user's home: $HOME, else the system's entry for the user; empty when
// neither names an absolute folder.
QString UserHome();
// The folder of the program file, known before any application object exists.
QString ExecutableFolder();
// The files the program rewrites ("Player1.dat", "Kiroku13.dat", "Order1.dat" and
// their journals): they belong to the records folder, every other file is shipped.
bool IsRecordsFile(const QString &name);
// The full name of a file of the program, by its name inside the folders
// ("Player1.dat", "maru.wav", "help/index.html").
QString ProgramFile(const QString &name);
// The records folder in use (the program folder when none is set).
QString RecordsFolder();
// The school mode's own files (the outbox, the kept roster): in the records folder.
QString SchoolFileName(const char *name);
// Makes the records folder (0700) when missing. False when it cannot be made
// or named; `why` then says why in Japanese, for the guardian.
bool MakeRecordsFolder(const ProgramFolders &folders, QString *why);
// Gives the records folder the shipped order of kinds when it has none (or an
// empty one); a file that is there is never replaced.
bool SeedKindOrder(const ProgramFolders &folders);
