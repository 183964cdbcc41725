// A child's progress from the stored sets alone: each kind's sets and scores,
// the chart's points, the island position, the order weakest first, and the
// sampling that keeps a long history's chart small.
#include "core/Records.h"
#include "progress/KindProgress.h"

#include <QtTest>

namespace {

constexpr StudyMode Test = StudyMode::Test, Practice = StudyMode::Practice;

// The two counts after the stamp are fixed at 10, so the score expected for a set is correct × 10:
// 9 gives 90. The stamp is eight digits of date, a space, six digits of time and a closing space.
HistoryRecord Set(StudyMode mode, int kind, const char *stamp, int correct, int seconds, bool passed)
{
    return HistoryRecord{mode, qint16(kind), QString::fromLatin1(stamp), 10, 10, qint16(correct), qint16(seconds),
                         passed};
}

// Counts seconds from the Julian day number with no time zone, so clock changes cannot shift a
// point: 09:00:00 adds (9 × 60 + 0) × 60 = 32400 to the day's start. The chart tests compare these
// values exactly with the times that SummariseHistory() gives.
qint64 At(int year, int month, int day, int h, int m, int s)
{
    return QDate(year, month, day).toJulianDay() * 86400 + (h * 60 + m) * 60 + s;
}

// Over three days: kind 1 passed, then failed in practice; kind 2 practised
// only; kind 3 tested and failed; a damaged record; a set with no time.
const QList<HistoryRecord> Fixture = {
    Set(Test, 1, "20260601 090000 ", 9, 100, true),
    Set(Practice, 2, "20260601 091000 ", 4, 50, false),
    Set(Practice, 1, "20260602 100000 ", 5, 61, false),
    Set(Test, 3, "20260602 101500 ", 3, 200, false),
    Set(Test, 9999, "20260602 102000 ", 10, 10, true),
    Set(Practice, 2, "20260603 080000 ", 8, 70, true),
    Set(Test, 3, "xxxxxxxx xxxxxx ", 6, 100, false),
};

}  // namespace

// Works on values in memory alone: lists of records go through SummariseHistory(), its result goes
// on to WeakestFirst(), and SamplePoints() is given points directly. The one thing the tests share
// is the constant Fixture, so they can run in any order.
class TestKindProgress : public QObject {
    Q_OBJECT
private slots:
    void kindsFromTheFixture()
    {
        // The array starts at 0 while kinds start at 1, so kind n is found at kinds[n - 1].
        const Progress p = SummariseHistory(Fixture);
        const KindProgress &one = p.kinds[0], &two = p.kinds[1], &three = p.kinds[2];
        QCOMPARE(one.kind, 1);
        QCOMPARE(one.sets, 2);
        QCOMPARE(one.testsPassed, 1);
        QCOMPARE(one.best, 90);
        QCOMPARE(one.last, 50);
        // The mean is 80.5, which tells rounding from integer division; the latter would give 80.
        QCOMPARE(one.averageSeconds, 81);  // (100 + 61) / 2, rounded
        QCOMPARE(one.lastDate, QDate(2026, 6, 2));
        QCOMPARE(two.sets, 2);
        QCOMPARE(two.testsPassed, 0);  // a passed practice is no passed test
        QCOMPARE(two.best, 80);
        QCOMPARE(two.last, 80);
        QCOMPARE(two.lastDate, QDate(2026, 6, 3));
        QCOMPARE(three.sets, 2);
        // The set without a time still counts, and it supplies the last score because it comes
        // later in the list: 60, not the 30 of the dated set. The last score therefore follows the
        // stored order, not the stamps.
        QCOMPARE(three.last, 60);
        QVERIFY(!three.lastDate.isValid());  // its last set holds no time
        QCOMPARE(p.kinds[3].sets, 0);
        QCOMPARE(p.kinds[24].kind, 25);
        // Kind 9999 belongs to no entry, so its record is counted here and nowhere else; its full
        // score must not reach the chart or move the position.
        QCOMPARE(p.damaged, 1);
        QCOMPARE(p.undated, 1);
        // Of the valid records only the passed test of kind 1 moves the position. The passed
        // practice of kind 2 and the failed tests of kind 3 leave it alone.
        QCOMPARE(p.position, 1);
        QCOMPARE(p.laps, 0);
    }

    void chartPointsByMode()
    {
        const Progress p = SummariseHistory(Fixture);
        // Four test records give two points: the damaged one and the one without a time have no
        // place on the chart.
        QCOMPARE(p.tests, (QList<ScorePoint>{{At(2026, 6, 1, 9, 0, 0), 90}, {At(2026, 6, 2, 10, 15, 0), 30}}));
        QCOMPARE(p.practice, (QList<ScorePoint>{{At(2026, 6, 1, 9, 10, 0), 40},
                                                {At(2026, 6, 2, 10, 0, 0), 50},
                                                {At(2026, 6, 3, 8, 0, 0), 80}}));
    }

    void nothingStored()
    {
        const Progress p = SummariseHistory({});
        QVERIFY(p.tests.isEmpty() && p.practice.isEmpty());
        QCOMPARE(p.position, 0);
        const QList<KindProgress> order = WeakestFirst(p);
        // Untried kinds are listed too, so the list has its full length even with no history.
        QCOMPARE(order.size(), KindCount);
        for (int i = 0; i < KindCount; ++i)
            QCOMPARE(order[i].kind, i + 1);  // none tried: in their own order
    }

    void lapsAndPositionAsTheRecountMovesThem()
    {
        QList<HistoryRecord> history;
        for (int kind = 1; kind <= KindCount; ++kind)
            history << Set(Test, kind, "20260601 090000 ", 10, 60, true);
        // The passes above complete one lap and the position starts again. Passes of 1 and 2 then
        // bring it to 2, and the failed test of 3 does not move it.
        history << Set(Test, 1, "20260602 090000 ", 10, 60, true) << Set(Test, 2, "20260602 091000 ", 10, 60, true)
                << Set(Test, 3, "20260602 092000 ", 2, 60, false);
        const Progress p = SummariseHistory(history);
        QCOMPARE(p.laps, 1);
        QCOMPARE(p.position, 2);
    }

    // Never passed first (lower last score, then lower best), then passed, then never tried.
    void weakestFirst()
    {
        // All stamps are equal, so the last score can come only from the order in the list: kind 6
        // ends on 40 and kind 8 on 30.
        const QList<HistoryRecord> history = {
            Set(Practice, 5, "20260601 090000 ", 9, 60, true),   // 5: never tested, last 90
            Set(Test, 6, "20260601 090000 ", 9, 60, true),   // 6: passed, last 40
            Set(Practice, 6, "20260601 090000 ", 4, 60, false),
            Set(Test, 7, "20260601 090000 ", 3, 60, false),  // 7: not passed, last 30, best 30
            Set(Test, 8, "20260601 090000 ", 5, 60, false),  // 8: not passed, last 30, best 50
            Set(Test, 8, "20260601 090000 ", 3, 60, false),
            Set(Test, 9, "20260601 090000 ", 10, 60, true),  // 9: passed, last 100
            Set(Test, 4, "20260601 090000 ", 3, 60, false),  // 4: as 7, a lower number
        };
        const QList<KindProgress> order = WeakestFirst(SummariseHistory(history));
        QList<int> kinds;
        for (const KindProgress &k : order)
            kinds << k.kind;
        // Being passed outranks the score: kind 5 with 90 comes before kind 6 with 40, because its
        // pass was only practice. Kinds 4, 7 and 8 share a last score of 30; the best score puts 8
        // behind, and the number puts 4 before 7.
        QList<int> expected = {4, 7, 8, 5, 6, 9};
        for (int k = 1; k <= KindCount; ++k)
            if (!expected.contains(k))
                expected << k;
        QCOMPARE(kinds, expected);
    }

    void sampling_data()
    {
        QTest::addColumn<QList<ScorePoint>>("points");
        QTest::addColumn<int>("buckets");
        QTest::addColumn<QList<ScorePoint>>("kept");
        const QList<ScorePoint> few = {{10, 50}, {20, 60}, {30, 70}};
        QTest::newRow("none") << QList<ScorePoint>{} << 2 << QList<ScorePoint>{};
        QTest::newRow("one") << QList<ScorePoint>{{5, 100}} << 2 << QList<ScorePoint>{{5, 100}};
        // Three points are below the limit of 2 × 2, so they come back unchanged.
        QTest::newRow("fewer than two a bucket") << few << 2 << few;
        // Two buckets, 0..49 and 50..99: each keeps its lowest and its highest, in order.
        QTest::newRow("lowest and highest of each part")
            << QList<ScorePoint>{{0, 50}, {10, 20}, {20, 90}, {30, 50}, {60, 70}, {70, 70}, {80, 0}, {99, 100}} << 2
            << QList<ScorePoint>{{10, 20}, {20, 90}, {80, 0}, {99, 100}};
        // Five points exceed the limit of four, but their time span is zero and cannot be divided
        // into parts. They count as one part, which keeps the first 80 and the 10 in list order;
        // the second 80 is dropped.
        QTest::newRow("all at one time") << QList<ScorePoint>{{7, 30}, {7, 80}, {7, 10}, {7, 80}, {7, 50}} << 2
                                         << QList<ScorePoint>{{7, 80}, {7, 10}};
        // The lowest and the highest are the same point here, and it must be kept once, not twice.
        QTest::newRow("flat scores keep the first") << QList<ScorePoint>{{0, 60}, {1, 60}, {2, 60}, {3, 60}, {4, 60}} << 1
                                                    << QList<ScorePoint>{{0, 60}};
    }
    void sampling()
    {
        QFETCH(QList<ScorePoint>, points);
        QFETCH(int, buckets);
        QFETCH(QList<ScorePoint>, kept);
        QCOMPARE(SamplePoints(points, buckets), kept);
    }

    void fiftyThousandSetsStaySmall()
    {
        QList<ScorePoint> points;
        // One set an hour. As 7 and 11 share no factor, the scores run through every ten from 0 to
        // 100: i = 0 gives 0, and i = 3 gives 21 % 11 × 10 = 100. Both extremes must therefore
        // survive the sampling.
        for (int i = 0; i < 50000; ++i)
            points.append({At(2020, 1, 1, 0, 0, 0) + qint64(i) * 3600, (i * 7) % 11 * 10});
        const QList<ScorePoint> kept = SamplePoints(points, 200);
        // 200 buckets with at most two points each.
        QVERIFY(kept.size() <= 400);
        QVERIFY(std::is_sorted(kept.cbegin(), kept.cend(), [](const ScorePoint &a, const ScorePoint &b) { return a.at < b.at; }));
        const auto [low, high] = std::minmax_element(kept.cbegin(), kept.cend(),
                                                     [](const ScorePoint &a, const ScorePoint &b) { return a.score < b.score; });
        QCOMPARE(low->score, 0);
        QCOMPARE(high->score, 100);
    }
};

QTEST_GUILESS_MAIN(TestKindProgress)
#include "tst_kindprogress.moc"
