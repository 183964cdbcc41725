#pragma once
// One child as the teacher sees them: every set (the progress view's points,
// as the history file would hold them) and the problems the child got wrong.
// Blocks: run it off the window thread.
#include "core/Records.h"
#include "school/Pg.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct WrongProblem {
    QDateTime time;  // when the set was done (the PC's stamp)
    int kind = 0;
    StudyMode mode = StudyMode::Unknown;
    int number = 0;  // 1..10 in its set
    QString question;
    QString given;   // the child's answer, as the marking screen showed it
    QString right;
    bool operator==(const WrongProblem &) const = default;
};

struct ChildView {
    // Oldest first, Stamp "yyyymmdd hhmmss " in the server's time zone, ten
    // problems each: SummariseHistory and RecordScore read them as a history.
    QList<HistoryRecord> sets;
    QList<WrongProblem> wrong;  // newest first, at most `wrongLimit`
};

// The pupil's sets and wrong problems; none when the server refused, empty
// for a pupil of another teacher's class.
std::optional<ChildView> ReadChildView(PgConnection &conn, int pupil, int wrongLimit = 500, QString *error = nullptr);
