#pragma once
// A child's progress as the guardian's progress view shows it, computed from
// the stored sets alone: the score of every set over time, each kind's sets
// and scores, and the island position and laps the same sets give.
#include "core/Records.h"

#include <QDate>
#include <QList>
#include <array>

struct KindProgress {
    int kind = 0;
    int sets = 0;          // stored sets of the kind, tests and practice
    int testsPassed = 0;
    int best = 0;          // score of the best set
    int last = 0;          // score of the last set, in the history's order
    int averageSeconds = 0;
    QDate lastDate;        // the day of the last set; invalid when its stamp holds none
    bool tried() const { return sets > 0; }
};

// One set on the chart: its time as stamped (seconds from the start of the
// Julian day count, in the computer's local time as it was written) and score.
struct ScorePoint {
    qint64 at = 0;
    int score = 0;
    bool operator==(const ScorePoint &) const = default;
};

struct Progress {
    std::array<KindProgress, KindCount> kinds{};  // kind k at [k - 1]
    QList<ScorePoint> tests;     // in the history's order
    QList<ScorePoint> practice;
    int position = 0;  // the island place the passed tests reached (0: the start)
    int laps = 0;
    int damaged = 0;   // records the recount skips, counted nowhere else
    int undated = 0;   // sets whose stamp holds no time: in the table, not on the chart
};

Progress SummariseHistory(const QList<HistoryRecord> &history);

// The same one set at a time, so a history is summarised as it is read and
// never held whole.
class ProgressCount {
public:
    void Add(const HistoryRecord &record);
    Progress Finish();

private:
    Progress progress_;
    std::array<qint64, KindCount> seconds_{};
    PlayerRecord tallies_;
};

// The kinds, weakest first: first the kinds tried but never passed as a test,
// then those passed; within each, the lower last score first, then the lower
// best score, then the kind's number. Kinds never tried come last, in their order.
QList<KindProgress> WeakestFirst(const Progress &progress);

// At most about 2 × `buckets` of the points, for a chart of that many columns:
// the time range is cut into `buckets` equal parts and each part keeps its
// lowest and its highest score (the first of each), so no dip or peak is lost.
// The points kept stay in their order; fewer points than that are all kept.
QList<ScorePoint> SamplePoints(const QList<ScorePoint> &points, int buckets);
