#pragma once
// The classes, names and class settings a PC reads from the server, and the
// copy of them kept in the records folder so a class goes on when the server is down.
#include "school/Pg.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

struct ClassSettings {
    int limitTime = 20;
    int passMark = 60;
    int alarmTime = 60;
    int answerTiming = 2;
    std::array<int, 25> kindOrder{};  // 0s: the order 1..25
    bool operator==(const ClassSettings &) const = default;
};

struct SchoolClass {
    int id = 0;
    QString name;
    ClassSettings settings;
    bool operator==(const SchoolClass &) const = default;
};

struct SchoolPupil {
    int id = 0;
    int classId = 0;
    QString name;     // as written
    QString reading;  // kana, or empty
    bool operator==(const SchoolPupil &) const = default;
};

struct SchoolRoster {
    QList<SchoolClass> classes;  // by name
    QList<SchoolPupil> pupils;   // the active ones, by class, then reading or name
    bool operator==(const SchoolRoster &) const = default;
};

// The order of kinds as the server writes a smallint[] ("{3,1,2,…}"); 0s
// when it holds not 25.
std::array<int, 25> KindOrderOf(const QString &text);

// Reads the roster as a PC's role may; none when the server refused.
std::optional<SchoolRoster> ReadRoster(PgConnection &conn, QString *error = nullptr);

// The kept copy: written whole (temporary file, sync, rename), read whole.
bool SaveRosterCache(const QString &path, const SchoolRoster &roster);
std::optional<SchoolRoster> LoadRosterCache(const QString &path);
