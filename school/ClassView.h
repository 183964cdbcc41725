#pragma once
// What a teacher's role reads of its own classes (row-level security keeps
// the rest out of sight): the classes, and the class view, one line per
// active pupil. Each call blocks: run it off the window thread.
#include "core/Records.h"
#include "school/Pg.h"

#include <QList>
#include <QString>

#include <optional>

struct TeacherClass {
    int id = 0;
    QString name;
    bool operator==(const TeacherClass &) const = default;
};

// The classes the connected teacher teaches, by name; none when the server refused.
std::optional<QList<TeacherClass>> ReadTeacherClasses(PgConnection &conn, QString *error = nullptr);

struct PupilOverview {
    int pupil = 0;
    QString name;     // as written
    QString reading;  // kana, or empty
    int setsToday = 0;                       // sets done on the server's today
    int currentKind = 0;                     // the newest set's kind; 0: no set yet
    StudyMode currentMode = StudyMode::Unknown;
    int lastScore = -1;                      // the newest set's right answers ×10; -1: no set yet
    int position = 0, laps = 0;              // the island's place, as CountRecord counts the sets
    // つまずき: the last two tests of the same kind both failed, or three or
    // more wrong in each of the last two sets.
    bool stuck = false;
    bool operator==(const PupilOverview &) const = default;
};

// The class view: each active pupil of the class, in the roster's order
// (reading, else name); none when the server refused, empty for a class that
// is not the teacher's.
std::optional<QList<PupilOverview>> ReadClassView(PgConnection &conn, int classId, QString *error = nullptr);
