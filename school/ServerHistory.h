#pragma once
// A set as the server holds it, read as the history file would hold it.
#include "core/Records.h"
#include "school/Pg.h"

// The columns the server writes for a set's mode ("test", "practice").
StudyMode ModeOfText(const QString &text);

// The SQL of the seven columns HistoryOfRow reads, for sets named `s`: the
// stamp in the server's time zone, kind, mode, answered, correct, seconds, passed.
#define MOREPO_HISTORY_COLUMNS \
    "to_char(s.pc_stamp, 'YYYYMMDD HH24MISS '), s.kind, s.mode, s.answered, s.correct, s.seconds, s.passed"
// A set of ten problems (store_set takes no other) from those columns at `first`.
HistoryRecord HistoryOfRow(const PgResult &result, int row, int first);
