#pragma once
// A set a child finished in school mode, as the outbox keeps it and the server
// stores it: the record of the home files and, beside it, its ten problems.
#include "core/Records.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

struct SchoolProblem {
    QString question;
    QString right;   // the right answer as the marking screen shows it
    QString given;   // the child's answer, the same way
    bool isRight = false;
    bool operator==(const SchoolProblem &) const = default;
};

struct SchoolSet {
    QString uuid;  // made on the PC: the same set sent twice is stored once
    int pupil = 0;
    int kind = 0;
    StudyMode mode = StudyMode::Unknown;
    int answered = 0;
    int correct = 0;
    int seconds = 0;
    bool passed = false;
    QDateTime stamp;  // the PC's time, with its offset
    QString pcName;
    std::array<SchoolProblem, 10> problems;
    bool operator==(const SchoolSet &) const = default;
};

// One line of the outbox (compact JSON, no line break inside) and back; a
// line that is no whole set reads as none.
QByteArray EncodeSchoolSet(const SchoolSet &set);
std::optional<SchoolSet> DecodeSchoolSet(const QByteArray &line);
// The problems as the server's store function takes them (a JSON array).
QByteArray ProblemsJson(const SchoolSet &set);
// The set as the history files would hold it, for the tallies' one rule.
HistoryRecord AsHistory(const SchoolSet &set);
