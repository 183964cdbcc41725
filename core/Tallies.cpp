/*
 * Turns stored history records into a player's running tallies and a set's score. CountRecord
 * takes every mode but Test for practice, so records that IsValidHistory refuses must be dropped
 * before it.
 */
#include "core/Tallies.h"

#include <climits>
#include <cmath>

namespace {

qint16 Saturated(qint16 value)
{
    // The sum is made in int, so 32,767 + 1 is capped instead of wrapping negative.
    return qint16(qMin(int(value) + 1, int(SHRT_MAX)));
}

}  // namespace

bool IsValidHistory(const HistoryRecord &h)
{
    return (h.Mode == StudyMode::Test || h.Mode == StudyMode::Practice) && h.Kind >= 1 && h.Kind <= KindCount;
}

int RecordScore(const HistoryRecord &h)
{
    // 7 right of 8 gives 87.5, stored as 88.
    return h.ProblemCount > 0 ? int(std::lround(h.Correct * (100.0 / h.ProblemCount))) : 0;
}

void CountRecord(PlayerRecord &p, const HistoryRecord &h)
{
    if (h.Mode == StudyMode::Test) {
        p.TestsTaken = Saturated(p.TestsTaken);
        if (h.Passed) {
            p.TestsPassed = Saturated(p.TestsPassed);
            if (h.Kind == KindCount) {
                p.Laps = Saturated(p.Laps);
                p.Position = 0;
            } else {
                p.Position = h.Kind;
            }
        }
    } else {
        p.PracticeTaken = Saturated(p.PracticeTaken);
        if (h.Passed)
            p.PracticePassed = Saturated(p.PracticePassed);
    }
}
