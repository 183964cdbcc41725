/*
 * Folds stored sets into per-kind totals, chart points and the island position, then ranks the
 * kinds and thins the points for drawing. SummariseHistory passes the records one by one to Add,
 * and Finish works out the averages and moves the result out, so a counter serves for one history.
 * Records must come in history order, since the last score and its date are those of the record
 * added last. WeakestFirst needs a finished Progress, because Finish writes the kind numbers it
 * sorts by.
 */
#include "progress/KindProgress.h"

#include "core/AppState.h"
#include "core/Tallies.h"
#include "progress/RecordTexts.h"

#include <algorithm>
#include <tuple>
#include <utility>

void ProgressCount::Add(const HistoryRecord &r)
{
    if (!IsValidHistory(r)) {
        ++progress_.damaged;
        return;
    }
    CountRecord(tallies_, r);  // the island position by the one rule that moves it
    const int score = RecordScore(r);
    KindProgress &kind = progress_.kinds[std::size_t(r.Kind - 1)];
    kind.best = kind.sets == 0 ? score : std::max(kind.best, score);
    kind.last = score;
    ++kind.sets;
    if (r.Mode == StudyMode::Test && r.Passed)
        ++kind.testsPassed;
    // A negative time counts as 0, so it cannot pull the kind's average down.
    seconds_[std::size_t(r.Kind - 1)] += std::max<qint16>(0, r.Seconds);

    QDate date;
    int secondsOfDay = 0;
    if (ReadStamp(r.Stamp, &date, &secondsOfDay)) {
        kind.lastDate = date;
        const ScorePoint point{date.toJulianDay() * 86400 + secondsOfDay, score};
        (r.Mode == StudyMode::Test ? progress_.tests : progress_.practice).append(point);
    } else {
        // Drops the date of an earlier set, so that lastDate and last describe the same set.
        kind.lastDate = QDate();
        ++progress_.undated;
    }
}

Progress ProgressCount::Finish()
{
    for (int k = 1; k <= KindCount; ++k) {
        KindProgress &kind = progress_.kinds[std::size_t(k - 1)];
        kind.kind = k;
        // Adding half the count rounds to the nearest second: 3 sets of 200 seconds in all give
        // (200 + 1) / 3 = 67. An untried kind would divide by zero.
        if (kind.sets > 0)
            kind.averageSeconds = int((seconds_[std::size_t(k - 1)] + kind.sets / 2) / kind.sets);
    }
    progress_.position = tallies_.Position;
    progress_.laps = tallies_.Laps;
    progress_.tests.squeeze();
    progress_.practice.squeeze();
    return std::move(progress_);
}

Progress SummariseHistory(const QList<HistoryRecord> &history)
{
    ProgressCount count;
    for (const HistoryRecord &r : history)
        count.Add(r);
    return count.Finish();
}

QList<KindProgress> WeakestFirst(const Progress &progress)
{
    QList<KindProgress> kinds(progress.kinds.begin(), progress.kinds.end());
    const auto key = [](const KindProgress &k) {
        const int rank = !k.tried() ? 2 : k.testsPassed == 0 ? 0 : 1;
        return rank == 2 ? std::make_tuple(rank, 0, 0, k.kind) : std::make_tuple(rank, k.last, k.best, k.kind);
    };
    std::sort(kinds.begin(), kinds.end(), [&](const KindProgress &a, const KindProgress &b) { return key(a) < key(b); });
    return kinds;
}

QList<ScorePoint> SamplePoints(const QList<ScorePoint> &points, int buckets)
{
    if (buckets < 1 || points.size() <= 2 * qsizetype(buckets))
        return points;
    const auto [low, high] = std::minmax_element(points.cbegin(), points.cend(),
                                                 [](const ScorePoint &a, const ScorePoint &b) { return a.at < b.at; });
    // The + 1 keeps the latest point inside the last bucket: for times 0 to 99 and 10 buckets, 99
    // * 10 / 100 is 9, while a span of 99 would give 10, past the end. It also avoids a zero span
    // when all times are equal.
    const qint64 first = low->at, span = high->at - first + 1;
    // Per bucket, the index of its lowest and of its highest score.
    std::vector<qsizetype> lowest(std::size_t(buckets), -1), highest(std::size_t(buckets), -1);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const auto b = std::size_t((points[i].at - first) * buckets / span);
        if (lowest[b] < 0 || points[i].score < points[lowest[b]].score)
            lowest[b] = i;
        if (highest[b] < 0 || points[i].score > points[highest[b]].score)
            highest[b] = i;
    }
    std::vector<qsizetype> kept;
    for (std::size_t b = 0; b < std::size_t(buckets); ++b)
        for (const qsizetype i : {lowest[b], highest[b]})
            if (i >= 0)
                kept.push_back(i);
    // Indices were gathered by time range, so sorting restores the order of the list. A bucket
    // whose lowest and highest are the same point gave its index twice; unique drops the second.
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    QList<ScorePoint> sampled;
    sampled.reserve(qsizetype(kept.size()));
    for (const qsizetype i : kept)
        sampled.append(points[i]);
    return sampled;
}
