#pragma once
// A class list as schools' spreadsheets export it: columns class, name,
// reading (the reading may be left out), with or without a first line naming
// them, in UTF-8 with or without a BOM, or in Shift_JIS. Every line that cannot
// be taken is named with its reason, and a file with any such line is not imported.
#include "school/Pg.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct RosterLine {
    int line = 0;  // 1-based, in the file
    QString className;
    QString name;
    QString reading;  // empty: none
};

struct RosterRefusal {
    int line = 0;
    QString reason;
};

struct RosterFile {
    QList<RosterLine> lines;
    QList<RosterRefusal> refused;
};

RosterFile ReadRosterCsv(const QByteArray &bytes);

// Why a pupil's name cannot be stored, or empty when it can: as written, up to
// 200 characters, no control character, nothing that was not a character.
QString NameRefusal(const QString &name);
// Why a reading cannot be stored (not kana, too long), or empty when it can; none is fine.
QString ReadingRefusal(const QString &reading);

struct RosterImport {
    bool ok = false;
    int classesAdded = 0, pupilsAdded = 0, pupilsPresent = 0;
    QString error;
};
// Adds the classes and names in one transaction (as the database owner): all or nothing.
RosterImport ImportRoster(PgConnection &conn, const QList<RosterLine> &lines);
