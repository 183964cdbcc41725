#pragma once
// The program directories the bench starts from: a copy of the shipped data,
// with or without registered children and their stored sets.
#include <QString>

// Copies the shipped files (pictures, sounds, help, places, order) from
// `dataDir` into `programDir`; with `executable`, also the program itself, so
// that its own directory is `programDir`.
bool CopyProgramDir(const QString &dataDir, const QString &programDir, const QString &executable = QString());

// Registers `children` children in `programDir` and writes `sets` history
// records for each: tests and practice in turn (so every tally stays inside
// its 16-bit field), most passed, kinds running round 1..25.
bool WriteChildren(const QString &programDir, int children, int sets);
