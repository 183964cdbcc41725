#pragma once
// Where every file of the program is read from and written to; the one rule.
//   Run from a build folder: everything in the one program folder (the executable's).
//   Installed (<prefix>/bin/morepo1 beside <prefix>/share/morepo1/): the shipped files
//   (island, sounds, help, place1.dat, the first Order1.dat) are read from
//   share/morepo1/; the files the program rewrites (players, histories, the order of
//   kinds) live in the user's records folder, $XDG_DATA_HOME/morepo1
//   (~/.local/share/morepo1 when unset), so each user has their own children.
#include <QString>

struct ProgramFolders {
    QString shipped;  // becomes AppPath
    QString records;  // becomes RecordsPath
    bool installed = false;
};

// Decides the folders from the executable's folder and the environment; touches no file.
ProgramFolders FoldersFor(const QString &programDir);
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
// Makes the records folder when missing and gives it the shipped order of kinds
// when it has none (or an empty one); a file that is there is never replaced.
bool PrepareRecordsFolder(const ProgramFolders &folders);
