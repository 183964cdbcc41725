// The generators of counting and comparing: draws, rejections, exact texts,
// and the never-repeat rules over a long seeded run.
#include "study/StudySet.h"
#include "core/AppState.h"
#include "core/Module1.h"
#include "core/SeededRandom.h"
#include "study/generators/Generators.h"
#include "study/Kinds.h"
#include "tests/common/TestEnvironment.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

namespace {

// r values that give exactly the wanted draws: the middle of value v's interval.
double R(int v, int k, int m)
{
    // Undoes the draw for a range k..m: 7 from 1..10 gives 6.5 / 10 = 0.65, and 0.65 * 10 rounds
    // down to 6, plus 1 is 7. The half step keeps r away from the interval's edges, where a
    // rounding error could tip the draw to a neighbour.
    return (v - k + 0.5) / (m - k + 1);
}

// Queues raw r values for tests that care about r itself, or only about how many values are taken;
// wanted numbers go through R instead.
void Script(TestEnvironment &env, const QList<double> &values)
{
    for (double r : values)
        env.random->values.enqueue(r);
}

struct Slot {
    int n;
    QList<int> numbers;
    QString question, hint1, hint2, correct1, correct2;
};

// Copies one problem out of the current set so that it can be compared in one go. The problem
// counts its numbers from 1, the list from 0: number(1) becomes numbers[0].
Slot ReadSlot(int n)
{
    Slot s{n, {}, CurrentSet().problem(n).question, CurrentSet().problem(n).hint(1), CurrentSet().problem(n).hint(2),
           CurrentSet().problem(n).correct(1), CurrentSet().problem(n).correct(2)};
    for (int i = 1; i <= 5; ++i)
        s.numbers.append(CurrentSet().problem(n).number(i));
    return s;
}

QList<int> LastDraws()
{
    const Draws &last = CurrentSet().lastDraws();
    return {last[0], last[1], last[2], last[3], last[4]};
}

// Needs a list of five values, since all five positions are read. It replaces the whole memory of
// the previous problem, so call it before the draw under test.
void SetLastDraws(const QList<int> &values)
{
    Draws last;
    for (int i = 0; i < 5; ++i)
        last[std::size_t(i)] = qint16(values[i]);
    CurrentSet().setLastDraws(last);
}

// Hints are compared character by character, full-width spaces and digits included. Kind 1 uses
// the first, kind 3 the second, kinds 2 and 4 the third, and kinds 5, 15 and 23 the last.
const QString CountHint = QStringLiteral("いくつあるかな？　かぞえてみよう！");
const QString CountHint5 = QStringLiteral("５までのかずをかぞえましょう");
const QString CompareHint = QStringLiteral("りんごとみかん、どっちがおおい？");
const QString LargestHint = QStringLiteral("どのかずがいちばんおおきいかな？");

// Meant for kinds 5, 15 and 23 only: any other kind falls through to 100, so callers sort out
// kinds 1 to 4 first.
int Largest(int kind)
{
    return kind == 5 ? 10 : kind == 15 ? 20 : 100;
}

}  // namespace

class TestGenerators : public QObject {
    Q_OBJECT
private slots:
    // The expected values follow floor(r * (m - k + 1)) + k. For 0.39 in 1..5 that is floor(1.95)
    // + 1 = 2.
    void drawFormula_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("expected");
        QTest::newRow("r 0 gives k") << 0.0 << 1 << 10 << 1;
        QTest::newRow("r just below 1 gives m") << 0.9999999 << 1 << 10 << 10;
        // 0.5 * 10 is exactly 5, and an edge belongs to the upper value: 5 + 1 = 6. The next row,
        // at 4.999, still gives 5.
        QTest::newRow("edge of an interval") << 0.5 << 1 << 10 << 6;
        QTest::newRow("just below an edge") << 0.4999 << 1 << 10 << 5;
        QTest::newRow("1..5") << 0.39 << 1 << 5 << 2;
        QTest::newRow("1..100 top") << 0.995 << 1 << 100 << 100;
        QTest::newRow("from 0") << 0.99 << 0 << 12 << 12;
        // 0.1 * 7 - 3 is -2.3, which must become -3. Cutting off the fraction of that sum would
        // give -2, so this row tells flooring from truncation.
        QTest::newRow("negative range floors down") << 0.1 << -3 << 3 << -3;
        QTest::newRow("single value") << 0.7 << 4 << 4 << 4;
    }
    void drawFormula()
    {
        QFETCH(double, r);
        QFETCH(int, k);
        QFETCH(int, m);
        QFETCH(int, expected);
        TestEnvironment env;
        // The second value is there to be left over; a draw that took two would empty the queue.
        Script(env, {r, 0.25});
        Drawing drawing(Services::random(), 1, Draws{});
        QCOMPARE(drawing.draw(k, m), expected);
        QCOMPARE(env.random->values.size(), 1);  // one fresh r per draw
    }

    void numbersAsText_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("wide");
        QTest::newRow("0") << 0 << "0" << QStringLiteral("０");
        QTest::newRow("7") << 7 << "7" << QStringLiteral("７");
        QTest::newRow("10") << 10 << "10" << QStringLiteral("１０");
        QTest::newRow("100") << 100 << "100" << QStringLiteral("１００");
        QTest::newRow("39") << 39 << "39" << QStringLiteral("３９");
    }
    void numbersAsText()
    {
        QFETCH(int, n);
        QFETCH(QString, digits);
        QFETCH(QString, wide);
        QCOMPARE(Digits(n), digits);
        QCOMPARE(WideDigits(n), wide);
    }

    void objectNames()
    {
        const QStringList names = {
            QStringLiteral("りんご"), QStringLiteral("みかん"), QStringLiteral("レモン"),
            QStringLiteral("いちご"), QStringLiteral("ケーキ"), QStringLiteral("ドーナツ"),
            QStringLiteral("アイス"), QStringLiteral("プリン"), QStringLiteral("バナナ"),
            QStringLiteral("えんぴつ"), QStringLiteral("うさぎ"), QStringLiteral("ひよこ"),
            QStringLiteral("ねこ")};
        // ObjectName counts from 0, while the generators draw objects from 1, so drawn object 1 is
        // name 0.
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(ObjectName(i), names[i]);
        // Just outside either end of the thirteen names the result is an empty text.
        QVERIFY(ObjectName(-1).isEmpty());
        QVERIFY(ObjectName(13).isEmpty());
    }

    void counterWord_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("word");
        // At 3 the counters for long things and small animals change their sound, so a plain こ
        // here shows that these objects ignore the count.
        for (int i : {0, 5, 7})
            QTest::addRow("object %d", i) << i << 3 << QStringLiteral("こ");
        // The sound follows the last digit: 3 and 13 give ぼん and びき, while 1, 6, 8 and the round
        // numbers 10, 20 and 100 give ぽん and ぴき. Zero itself is the exception among numbers ending
        // in 0 and keeps ほん and ひき.
        const struct {
            int n;
            const char16_t *hon;
            const char16_t *hiki;
        } sounded[] = {
            {0, u"ほん", u"ひき"},  {1, u"ぽん", u"ぴき"},  {2, u"ほん", u"ひき"},
            {3, u"ぼん", u"びき"},  {4, u"ほん", u"ひき"},  {6, u"ぽん", u"ぴき"},
            {8, u"ぽん", u"ぴき"},  {9, u"ほん", u"ひき"},  {10, u"ぽん", u"ぴき"},
            {13, u"ぼん", u"びき"}, {20, u"ぽん", u"ぴき"}, {100, u"ぽん", u"ぴき"},
        };
        for (const auto &c : sounded) {
            QTest::addRow("pencil %d", c.n) << 9 << c.n << QString::fromUtf16(c.hon);
            QTest::addRow("banana %d", c.n) << 8 << c.n << QString::fromUtf16(c.hon);
            QTest::addRow("cat %d", c.n) << 12 << c.n << QString::fromUtf16(c.hiki);
        }
        // わ stays the same at 3 and at 1, both counts that alter ほん and ひき.
        QTest::newRow("rabbit") << 10 << 3 << QStringLiteral("わ");
        QTest::newRow("chick") << 11 << 1 << QStringLiteral("わ");
        QTest::newRow("below the table") << -1 << 1 << QString();
        QTest::newRow("above the table") << 13 << 1 << QString();
    }
    void counterWord()
    {
        QFETCH(int, i);
        QFETCH(int, n);
        QFETCH(QString, word);
        QCOMPARE(CounterWord(i, n), word);
    }

    void hasGenerator()
    {
        for (int kind = 1; kind <= 25; ++kind)
            QVERIFY2(HasGenerator(kind), qPrintable(QString::number(kind)));
        // The nearest values outside 1..25, plus a negative one.
        for (int kind : {-1, 0, 26})
            QVERIFY(!HasGenerator(kind));
    }

    // Each case scripts whole attempts; the last one passes. The draws are
    // given as values and turned into r, so a case reads like the problem.
    void scriptedProblems_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("lastBefore");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QList<int>>("lastAfter");

        // Draws start at 1, so remembered zeros can never match one and the first attempt is not
        // refused for repeating.
        const QList<int> none = {0, 0, 0, 0, 0};
        // Kinds 1 and 3 draw the count first, then the object. The question shows the count in
        // full-width digits, the answer in plain ones.
        QTest::newRow("kind 1 apples") << 1 << none << QList<int>{7, 1} << QList<int>{7, 1, 0, 0, 0}
                                       << QStringLiteral("りんごが７こ") << CountHint << "7"
                                       << QList<int>{7, 1, 0, 0, 0};
        QTest::newRow("kind 1 ten cakes") << 1 << none << QList<int>{10, 5} << QList<int>{10, 5, 0, 0, 0}
                                          << QStringLiteral("ケーキが１０こ") << CountHint << "10"
                                          << QList<int>{10, 5, 0, 0, 0};
        // After 4 mandarins: 4 objects and mandarins are refused, the other
        // remembered draws stay as they were.
        QTest::newRow("kind 1 refuses same number, then same object")
            << 1 << QList<int>{4, 2, 7, 8, 9} << QList<int>{4, 1, 5, 2, 6, 3} << QList<int>{6, 3, 0, 0, 0}
            << QStringLiteral("レモンが６こ") << CountHint << "6" << QList<int>{6, 3, 7, 8, 9};
        // The first attempt, 4 of object 4, fails on the remembered count 4. The second uses
        // object 4 again and passes, so a refused attempt must not be remembered.
        QTest::newRow("kind 3 strawberries") << 3 << QList<int>{4, 2, 0, 0, 0} << QList<int>{4, 4, 5, 4}
                                             << QList<int>{5, 4, 0, 0, 0} << QStringLiteral("いちごが５こ")
                                             << CountHint5 << "5" << QList<int>{5, 4, 0, 0, 0};
        // Apples are drawn first, mandarins second, and the answer is the name of the larger
        // group, not its number.
        QTest::newRow("kind 2 mandarins win") << 2 << none << QList<int>{3, 5} << QList<int>{3, 5, 0, 0, 0}
                                              << QStringLiteral("りんごが３こ、 みかんが５こ") << CompareHint
                                              << QStringLiteral("みかん") << QList<int>{3, 5, 0, 0, 0};
        // (3, 5) refuses equal groups and itself, but lets 3 apples come again.
        QTest::newRow("kind 2 refuses equal, then the same pair")
            << 2 << QList<int>{3, 5, 1, 1, 1} << QList<int>{2, 2, 3, 5, 3, 1} << QList<int>{3, 1, 0, 0, 0}
            << QStringLiteral("りんごが３こ、 みかんが１こ") << CompareHint << QStringLiteral("りんご")
            << QList<int>{3, 1, 1, 1, 1};
        QTest::newRow("kind 4 ten apples") << 4 << none << QList<int>{10, 9} << QList<int>{10, 9, 0, 0, 0}
                                           << QStringLiteral("りんごが１０こ、 みかんが９こ") << CompareHint
                                           << QStringLiteral("りんご") << QList<int>{10, 9, 0, 0, 0};
        QTest::newRow("kind 5 largest last") << 5 << none << QList<int>{7, 2, 9} << QList<int>{7, 2, 9, 0, 0}
                                             << "7 , 2 , 9" << LargestHint << "9" << QList<int>{7, 2, 9, 0, 0};
        // The largest is found by value: compared as texts, "9" would come after "10".
        QTest::newRow("kind 5 largest first") << 5 << none << QList<int>{10, 2, 9} << QList<int>{10, 2, 9, 0, 0}
                                              << "10 , 2 , 9" << LargestHint << "10"
                                              << QList<int>{10, 2, 9, 0, 0};
        // Five attempts of three: 5 5 1, 1 6 6 and 6 2 6 each hold an equal pair, and 1 2 3 is the
        // remembered triple. 3 2 1 passes because the same numbers in another order count as a new
        // problem.
        QTest::newRow("kind 5 refuses every equal pair and the same triple")
            << 5 << QList<int>{1, 2, 3, 4, 5} << QList<int>{5, 5, 1, 1, 6, 6, 6, 2, 6, 1, 2, 3, 3, 2, 1}
            << QList<int>{3, 2, 1, 0, 0} << "3 , 2 , 1" << LargestHint << "3" << QList<int>{3, 2, 1, 4, 5};
        QTest::newRow("kind 15 largest in the middle") << 15 << none << QList<int>{11, 20, 19}
                                                       << QList<int>{11, 20, 19, 0, 0} << "11 , 20 , 19"
                                                       << LargestHint << "20" << QList<int>{11, 20, 19, 0, 0};
        QTest::newRow("kind 23 hundred") << 23 << none << QList<int>{1, 100, 55} << QList<int>{1, 100, 55, 0, 0}
                                         << "1 , 100 , 55" << LargestHint << "100"
                                         << QList<int>{1, 100, 55, 0, 0};
    }
    void scriptedProblems()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, lastBefore);
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, question);
        QFETCH(QString, hint);
        QFETCH(QString, correct);
        QFETCH(QList<int>, lastAfter);

        TestEnvironment env;
        // Per draw, the range it is taken from; the object of kinds 1 and 3 is 1..5.
        const bool counting = kind == 1 || kind == 3;
        // This must be the range the generator itself uses, because R only undoes a draw from the
        // same range. If a kind's range changes, change it here too.
        const int top = counting ? (kind == 1 ? 10 : 5) : kind == 2 ? 5 : kind == 4 ? 10 : Largest(kind);
        // Counting kinds take two values per attempt, so odd positions are objects even after a
        // refusal. {7, 1} for kind 1 becomes 0.65 and 0.1.
        for (int d = 0; d < draws.size(); ++d)
            env.random->values.enqueue(R(draws[d], 1, counting && d % 2 == 1 ? 5 : top));
        SetLastDraws(lastBefore);
        // A problem in the middle of the set has a neighbour on both sides to check for stray
        // writes.
        CurrentSet().setCurrent(4);
        CurrentSet().problem(4).kind = kind;

        QVERIFY(CurrentSet().draw(CurrentSet().current(), kind, Services::random()));

        // Values left over mean that an attempt was accepted too early or cut short: 5 5 1 still
        // draws its third number although the first two already match.
        QVERIFY2(env.random->values.isEmpty(), "every scripted attempt is drawn in full");
        const Slot s = ReadSlot(4);
        QCOMPARE(s.numbers, numbers);
        QCOMPARE(s.question, question);
        QCOMPARE(s.hint1, hint);
        QCOMPARE(s.correct1, correct);
        QVERIFY(s.hint2.isEmpty() && s.correct2.isEmpty());
        QCOMPARE(LastDraws(), lastAfter);
        QCOMPARE(CurrentSet().problem(4).kind, kind);
        // Only the current problem's slot is written.
        for (int n : {3, 5}) {
            const Slot other = ReadSlot(n);
            QCOMPARE(other.numbers, (QList<int>{0, 0, 0, 0, 0}));
            QVERIFY(other.question.isEmpty() && other.hint1.isEmpty() && other.correct1.isEmpty());
        }
    }

    void noGeneratorOrNoProblemTouchesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("problemNo");
        // Kinds 0 and 26 lie just outside the generators, problems 0 and 11 just outside a set of
        // ten.
        QTest::newRow("kind 0") << 0 << 1;
        QTest::newRow("kind 26") << 26 << 1;
        QTest::newRow("before the first problem") << 1 << 0;
        QTest::newRow("after the set") << 5 << 11;
    }
    void noGeneratorOrNoProblemTouchesNothing()
    {
        QFETCH(int, kind);
        QFETCH(int, problemNo);
        TestEnvironment env;
        // Three values cover the longest attempt tried here, kind 5's, so any draw made by mistake
        // shows up as a shorter queue.
        Script(env, {0.5, 0.5, 0.5});
        SetLastDraws({1, 2, 3, 4, 5});
        CurrentSet().setCurrent(problemNo);
        QVERIFY(!CurrentSet().draw(CurrentSet().current(), kind, Services::random()));
        QCOMPARE(env.random->values.size(), 3);
        QCOMPARE(LastDraws(), (QList<int>{1, 2, 3, 4, 5}));
        for (int n = 1; n <= 10; ++n)
            QVERIFY(ReadSlot(n).question.isEmpty());
    }

    // Sets of ten of mixed kinds, as the screen makes them: every problem is
    // checked against its own kind's ranges and texts and against the problem
    // made just before it, whatever that problem's kind was.
    void seededRunKeepsRangesAndNeverRepeats()
    {
        TestEnvironment env;
        // Installed after the environment, so that it takes the place of the scripted queue. The
        // fixed seed makes a failure repeatable.
        Services::install(std::make_unique<SeededRandom>(20260601));
        // Kinds come from their own generator, so choosing one uses up none of the numbers the
        // problems draw from.
        QRandomGenerator pickKind(7);
        const int kinds[] = {1, 2, 3, 4, 5, 15, 23};
        QHash<int, QSet<int>> seenFirst;  // kind -> first numbers seen

        for (int i = 0; i < 7000; ++i) {
            const int n = i % 10 + 1;
            if (n == 1)
                CurrentSet().begin(0, StudyMode::Unknown, 0);
            const int kind = kinds[pickKind.bounded(7)];
            // Read after begin() and before draw(): the rules below compare with the memory
            // exactly as the generator finds it.
            const QList<int> before = LastDraws();
            CurrentSet().setCurrent(n);
            CurrentSet().problem(n).kind = kind;
            QVERIFY(CurrentSet().draw(CurrentSet().current(), kind, Services::random()));

            const Slot s = ReadSlot(n);
            const QList<int> &v = s.numbers;
            const QList<int> after = LastDraws();
            const QString where = QStringLiteral("problem %1, kind %2").arg(i).arg(kind);
            seenFirst[kind].insert(v[0]);
            if (kind == 1 || kind == 3) {
                QVERIFY2(v[0] >= 1 && v[0] <= (kind == 1 ? 10 : 5) && v[1] >= 1 && v[1] <= 5, qPrintable(where));
                // Count and object must each differ, not just the pair. After kind 2 drew 3 and 5,
                // kind 1 may use neither count 3 nor object 5.
                QVERIFY2(v[0] != before[0] && v[1] != before[1], qPrintable(where));
                QCOMPARE(s.question, ObjectName(v[1] - 1) + QStringLiteral("が") + WideDigits(v[0]) + QStringLiteral("こ"));
                QCOMPARE(s.correct1, Digits(v[0]));
                // Two draws replace only the first two memories. A third number left by kind 5
                // therefore survives counting and comparing problems until a largest-number kind
                // overwrites it.
                QCOMPARE(after, (QList<int>{v[0], v[1], before[2], before[3], before[4]}));
            } else if (kind == 2 || kind == 4) {
                const int top = kind == 2 ? 5 : 10;
                QVERIFY2(v[0] >= 1 && v[0] <= top && v[1] >= 1 && v[1] <= top, qPrintable(where));
                QVERIFY2(v[0] != v[1], qPrintable(where));
                // Only the whole pair is barred: after 3 and 5, both 3 and 1 or 5 and 3 may
                // follow.
                QVERIFY2(!(v[0] == before[0] && v[1] == before[1]), qPrintable(where));
                QCOMPARE(s.correct1, v[0] > v[1] ? QStringLiteral("りんご") : QStringLiteral("みかん"));
                QCOMPARE(after, (QList<int>{v[0], v[1], before[2], before[3], before[4]}));
            } else {
                for (int k = 0; k < 3; ++k)
                    QVERIFY2(v[k] >= 1 && v[k] <= Largest(kind), qPrintable(where));
                QVERIFY2(v[0] != v[1] && v[1] != v[2] && v[0] != v[2], qPrintable(where));
                // The remembered triple can be a mixture, its third number older than its first
                // two when a two-draw kind came in between.
                QVERIFY2(v.mid(0, 3) != before.mid(0, 3), qPrintable(where));
                QCOMPARE(s.correct1, Digits(std::max({v[0], v[1], v[2]})));
                QCOMPARE(after, (QList<int>{v[0], v[1], v[2], before[3], before[4]}));
            }
        }
        // Every value of each kind's first range comes up.
        QCOMPARE(seenFirst[1].size(), 10);
        QCOMPARE(seenFirst[3].size(), 5);
        QCOMPARE(seenFirst[2].size(), 5);
        QCOMPARE(seenFirst[4].size(), 10);
        QCOMPARE(seenFirst[5].size(), 10);
        QCOMPARE(seenFirst[15].size(), 20);
        // Seven kinds share 7000 problems, about 1000 each, which is only some ten per value for
        // 1..100. A much shorter run could miss a value and fail here without any fault in the
        // generator.
        QCOMPARE(seenFirst[23].size(), 100);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below it;
// without that the test does not link.
QTEST_MAIN(TestGenerators)
#include "tst_generators.moc"
