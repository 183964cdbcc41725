#pragma once
// A teacher keeps the names of their own classes: add, rename, move to another
// of their classes, deactivate (a pupil's sets stay), and a class list from a
// CSV file, all or nothing. Blocks.
#include "school/RosterCsv.h"
#include "school/TeacherEdit.h"

#include <QList>

struct RosterPupil {
    int id = 0;
    int classId = 0;
    QString name;
    QString reading;
    bool active = true;
    bool operator==(const RosterPupil &) const = default;
};

// Every pupil of the class, active or not, by reading or name.
std::optional<QList<RosterPupil>> ReadClassPupils(PgConnection &conn, int classId, QString *error = nullptr);

TeacherEdit AddPupil(PgConnection &conn, int classId, const QString &name, const QString &reading, int *newId = nullptr);
TeacherEdit RenamePupil(PgConnection &conn, int pupil, const QString &name, const QString &reading);
TeacherEdit MovePupil(PgConnection &conn, int pupil, int toClass);
TeacherEdit SetPupilActive(PgConnection &conn, int pupil, bool active);

struct ClassListImport {
    bool ok = false;
    int pupilsAdded = 0, pupilsPresent = 0;
    QList<RosterRefusal> refused;  // every line not taken, with its reason
    QString error;                 // the server's refusal, when it refused
};
// A class list (RosterCsv's columns and encodings) into the teacher's own
// classes: every good line is added, all in one transaction (on a failure,
// none); a bad line, or one naming another class, is refused and named.
ClassListImport ImportClassList(PgConnection &conn, const QByteArray &csv);
