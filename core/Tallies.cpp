#include "core/Tallies.h"

#include "core/AppState.h"

#include <QtEndian>
#include <climits>
#include <cmath>

namespace {

qint16 Saturated(qint16 value)
{
    return qint16(qMin(int(value) + 1, int(SHRT_MAX)));
}

}  // namespace

bool IsValidHistory(const HistoryRecord &h)
{
    return (h.Mode == 1 || h.Mode == 2) && h.Kind >= 1 && h.Kind <= KindCount;
}

int RecordScore(const HistoryRecord &h)
{
    return h.ProblemCount > 0 ? int(std::lround(h.Correct * (100.0 / h.ProblemCount))) : 0;
}

void CountRecord(PlayerRecord &p, const HistoryRecord &h)
{
    const bool passed = h.Passed == True;
    if (h.Mode == 1) {
        p.TestsTaken = Saturated(p.TestsTaken);
        if (passed) {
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
        if (passed)
            p.PracticePassed = Saturated(p.PracticePassed);
    }
}

int RecountTallies(const QByteArray &history, PlayerRecord *player)
{
    PlayerRecord &p = *player;
    p.Laps = p.Position = p.PracticeTaken = p.PracticePassed = p.TestsTaken = p.TestsPassed = 0;
    int damaged = 0;
    for (qsizetype at = 0; at + HistoryRecordLength <= history.size(); at += HistoryRecordLength) {
        const char *r = history.constData() + at;
        // Only the fields the tallies need are decoded; the stamp is not.
        HistoryRecord h;
        h.Mode = qFromLittleEndian<qint16>(r);
        h.Kind = qFromLittleEndian<qint16>(r + 2);
        h.Passed = qFromLittleEndian<qint16>(r + 28);
        // A record of no known mode or kind is damage: it must never become
        // the island position, or no next test could be made.
        if (IsValidHistory(h))
            CountRecord(p, h);
        else
            ++damaged;
    }
    return damaged;
}
