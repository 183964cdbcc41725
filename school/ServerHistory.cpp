/*
 * Turns one result row into a HistoryRecord, reading seven neighbouring columns from `first` on,
 * so their order must match MOREPO_HISTORY_COLUMNS.
 */
#include "school/ServerHistory.h"

#include <QtGlobal>

namespace {

// Bounds before narrowing: 40000 becomes 32767 and -1 becomes 0, where a bare cast could wrap.
qint16 Clamped(int value)
{
    return qint16(qBound(0, value, 32767));
}

}  // namespace

StudyMode ModeOfText(const QString &text)
{
    return text == QLatin1String("test")       ? StudyMode::Test
           : text == QLatin1String("practice") ? StudyMode::Practice
                                               : StudyMode::Unknown;
}

HistoryRecord HistoryOfRow(const PgResult &result, int row, int first)
{
    HistoryRecord h;
    h.Stamp = result.text(row, first);
    h.Kind = Clamped(result.number(row, first + 1));
    h.Mode = ModeOfText(result.text(row, first + 2));
    h.ProblemCount = 10;
    h.Answered = Clamped(result.number(row, first + 3));
    h.Correct = Clamped(result.number(row, first + 4));
    h.Seconds = Clamped(result.number(row, first + 5));
    h.Passed = result.flag(row, first + 6);
    return h;
}
