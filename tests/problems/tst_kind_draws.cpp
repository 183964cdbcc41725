// The draw formulas of the new kinds pinned down by scripted random values:
// inner redraws, floors of negative products, bounds, rejections, the order of
// the draws and the texts they lead to.
#include "study/StudySet.h"
#include "core/AppState.h"
#include "study/generators/Generators.h"
#include "tests/common/TestEnvironment.h"

#include <QtTest>

namespace {

// The r that gives value v of a draw k..m: the middle of its interval.
double R(int v, int k, int m)
{
    // Inverts a draw of the form k + floor(r × (m − k + 1)). The added half keeps r clear of both
    // edges of its interval, where rounding could tip the floor to a neighbouring value. R(5, 4,
    // 5) is 1.5 / 2 = 0.75; 0.75 × 2 = 1.5 floors to 1, and 4 + 1 gives 5 back.
    return (v - k + 0.5) / (m - k + 1);
}

using RValues = QList<double>;
using Ints = QList<int>;

}  // namespace

// QtTest runs scripted() once for each row of scripted_data(). A row fixes the remembered draws
// and the random values beforehand, so a change in the order, number or bounds of the draws shows
// up as a wrong slot, a wrong text or a value left in the queue.
class TestKindDraws : public QObject {
    Q_OBJECT
private slots:
    // Each row reads as: kind, problem number, remembered draws, random values, then the expected
    // slots, question, hints, answers and remembered draws. A refused attempt stays in the list of
    // values, so the length of the list also fixes how many attempts are made.
    void scripted_data()
    {
        QTest::addColumn<int>("kind");
        // The number matters for row "10 even problem", which runs as problem 2 because the range
        // of the part depends on it.
        QTest::addColumn<int>("problemNo");
        QTest::addColumn<Ints>("lastBefore");
        // The values stand in the order they are drawn, which need not be the order of the slots:
        // kind 6 draws step, direction, count, start but stores count, step, direction, start,
        // end.
        QTest::addColumn<RValues>("draws");
        QTest::addColumn<Ints>("numbers");
        QTest::addColumn<QString>("question");
        // Hints and answers are pairs; the second entry is empty where the kind fills only one.
        QTest::addColumn<QStringList>("hints");
        QTest::addColumn<QStringList>("correct");
        // Kept apart from the slots because a kind may remember its values in other places, or
        // leave some of the old ones standing.
        QTest::addColumn<Ints>("lastAfter");
        const Ints none = {0, 0, 0, 0, 0};

        // Five numbers by twos span 1 to 9, so 1 is the one possible start and 0.7 has to give it
        // like any other r.
        QTest::newRow("6 by twos, five numbers up")
            << 6 << 1 << none << RValues{R(2, 1, 2), R(0, 0, 1), R(5, 4, 5), 0.7} << Ints{5, 2, 0, 1, 9}
            << "1 から １つとびに 9 までじゅんばんにならべましょう"
            << QStringList{"1 から １つとびに 9 までじゅんばんにならべましょう", ""} << QStringList{"1 3 5 7 9", ""}
            << Ints{5, 2, 0, 1, 9};
        // The same run as before is refused; the next differs only in its first value.
        QTest::newRow("6 refuses the very same run")
            << 6 << 1 << Ints{5, 1, 1, 7, 3} << RValues{R(1, 1, 2), R(1, 0, 1), R(5, 5, 7), 2.5 / 6, R(1, 1, 2), R(1, 0, 1), R(5, 5, 7), 0.9999}
            << Ints{5, 1, 1, 10, 6} << "10 から １つずつ 6 までじゅんばんにならべましょう"
            << QStringList{"10 から １つずつ 6 までじゅんばんにならべましょう", ""} << QStringList{"10 9 8 7 6", ""}
            << Ints{5, 1, 1, 10, 6};
        // Seven numbers going up may start from 21 to 94. With 74 starts, 0.9999 × 74 = 73.99
        // floors to 73, and 21 + 73 = 94, so the run ends exactly on 100.
        QTest::newRow("25 up to 100") << 25 << 1 << none << RValues{R(1, 1, 2), R(0, 0, 1), R(7, 5, 7), 0.9999}
                                      << Ints{7, 1, 0, 94, 100} << "94 から １つずつ 100 までじゅんばんにならべましょう"
                                      << QStringList{"94 から １つずつ 100 までじゅんばんにならべましょう", ""}
                                      << QStringList{"94 95 96 97 98 99 100", ""} << Ints{7, 1, 0, 94, 100};
        // Four numbers down by twos may start from 28 to 30; 0.9999 picks the highest, and 30 − 2
        // × 3 = 24 is the end.
        QTest::newRow("25 down from 30 at most") << 25 << 1 << none << RValues{R(2, 1, 2), R(1, 0, 1), R(4, 4, 5), 0.9999}
                                                 << Ints{4, 2, 1, 30, 24} << "30 から １つとびに 24 までじゅんばんにならべましょう"
                                                 << QStringList{"30 から １つとびに 24 までじゅんばんにならべましょう", ""}
                                                 << QStringList{"30 28 26 24", ""} << Ints{4, 2, 1, 30, 24};
        // Kind 24: up from 95, down from 27 and the remembered start are refused.
        QTest::newRow("24 bounds and the remembered start")
            << 24 << 1 << Ints{0, 0, 0, 0, 50}
            << RValues{R(5, 5, 7), R(1, 1, 5), R(2, 1, 5), R(0, 0, 1), R(95, 21, 100),
                     R(5, 5, 7), R(1, 1, 5), R(2, 1, 5), R(1, 0, 1), R(27, 21, 100),
                     R(5, 5, 7), R(1, 1, 5), R(2, 1, 5), R(0, 0, 1), R(50, 21, 100),
                     R(5, 5, 7), R(1, 1, 5), R(2, 1, 5), R(1, 0, 1), R(28, 21, 100)}
            << Ints{5, 1, 2, 1, 28} << "□  □  26  25  24  " << QStringList{"ここにはなんのすうじがはいるかな？", ""}
            << QStringList{"28", "27"} << Ints{5, 1, 2, 1, 28};
        // Gaps in the wrong order and the same count, first gap and direction are refused.
        QTest::newRow("8 gaps in order, not the same shape")
            << 8 << 1 << Ints{6, 2, 0, 0, 0}
            << RValues{R(6, 5, 7), R(4, 1, 6), R(2, 1, 6), R(0, 0, 1), 0.1,
                     R(6, 5, 7), R(2, 1, 6), R(5, 1, 6), R(0, 0, 1), 0.1,
                     R(6, 5, 7), R(2, 1, 6), R(5, 1, 6), R(1, 0, 1), 0.1}
            << Ints{6, 2, 5, 1, 6} << "6  □  4  3  □  1  " << QStringList{"ここにはなんのすうじがはいるかな？", ""}
            << QStringList{"5", "2"} << Ints{6, 2, 5, 1, 6};
        // Seven numbers within 11 to 20 can start from 11 to 14; 0.99 × 4 floors to 3 and gives
        // 14. The gaps sit on the first and last place, the widest pair possible.
        QTest::newRow("16 numbers 11 to 20") << 16 << 1 << none << RValues{R(7, 5, 7), R(1, 1, 7), R(7, 1, 7), R(0, 0, 1), 0.99}
                                             << Ints{7, 1, 7, 0, 14} << "□  15  16  17  18  19  □  "
                                             << QStringList{"ここにはなんのすうじがはいるかな？", ""}
                                             << QStringList{"14", "20"} << Ints{7, 1, 7, 0, 14};
        // The first attempt repeats the remembered third and fourth values (1 and 5), the second
        // the remembered first and second (3 and 0). Either pair alone is enough for a refusal.
        // The fifth remembered value, 9, is not touched, although the fifth slot is 0.
        QTest::newRow("7 counted from the right")
            << 7 << 1 << Ints{3, 0, 1, 5, 9}
            << RValues{R(4, 1, 10), R(1, 0, 1), R(1, 0, 1), R(5, 3, 10), R(3, 1, 10), R(0, 0, 1), R(0, 0, 1), R(5, 3, 10),
                     R(3, 1, 10), R(1, 0, 1), R(1, 0, 1), R(6, 3, 10)}
            << Ints{3, 1, 1, 6, 0} << "みかんは、みぎ　から３ばんめ" << QStringList{"みかんは、みぎ　からなんばんめ？", ""}
            << QStringList{"3", ""} << Ints{3, 1, 1, 6, 9};
        // The first attempt repeats the remembered count 4. The slots hold 3, 0, 7, 8, but the
        // memory takes 3, 7, 8 in its first three places and keeps the old 7 and 7 behind them.
        QTest::newRow("9 bananas, not the same count") << 9 << 1 << Ints{4, 6, 2, 7, 7}
                                                       << RValues{R(4, 1, 9), R(8, 0, 8), R(3, 1, 9), R(8, 0, 8)}
                                                       << Ints{3, 0, 7, 8, 0} << "バナナが３ぼん"
                                                       << QStringList{"あといくつで１０になりますか？", ""}
                                                       << QStringList{"7", ""} << Ints{3, 7, 8, 7, 7};
        // An even problem draws the part from 0..9; 0 is refused.
        QTest::newRow("10 even problem") << 10 << 2 << none
                                         << RValues{R(7, 1, 10), R(0, 0, 9), R(2, 0, 8), R(7, 1, 10), R(3, 0, 9), R(2, 0, 8)}
                                         << Ints{7, 3, 2, 0, 0} << "7 は、 3 といくつ？"
                                         << QStringList{"7 は、 3 といくつ？", ""} << QStringList{"4", ""}
                                         << Ints{7, 3, 2, 0, 0};
        // After 7 and 3 the answer 4 is refused.
        QTest::newRow("12 not the previous difference")
            << 12 << 1 << Ints{7, 3, 5, 1, 1} << RValues{R(8, 1, 10), R(4, 1, 10), R(2, 0, 8), R(9, 1, 10), R(3, 1, 10), R(2, 0, 8)}
            << Ints{9, 3, 2, 0, 0} << "9 － 3 ＝ " << QStringList{"のこりはいくつになりますか？", ""} << QStringList{"6", ""}
            << Ints{9, 3, 2, 1, 1};
        // Object 4 equals the remembered one, yet the three values of a single attempt suffice.
        // The difference 7 − 3 = 4 also differs from the previous 5 − 2 = 3, so no other rule
        // interferes.
        QTest::newRow("13 may repeat the object") << 13 << 1 << Ints{5, 2, 4, 0, 0}
                                                  << RValues{R(7, 1, 10), R(3, 1, 10), R(4, 0, 8)} << Ints{7, 3, 4, 0, 0}
                                                  << "7 は 3 よりいくつおおい？"
                                                  << QStringList{"7 は 3 よりいくつおおい？", ""} << QStringList{"4", ""}
                                                  << Ints{7, 3, 4, 0, 0};
        // 6 + 4 = 10 is refused and all three values are drawn anew; 3 + 4 = 7 is taken. Object 1
        // comes up in both attempts, which shows that a refused attempt is not remembered.
        QTest::newRow("11 sums below 10") << 11 << 1 << none
                                          << RValues{R(6, 1, 10), R(4, 1, 10), R(1, 0, 8), R(3, 1, 10), R(4, 1, 10), R(1, 0, 8)}
                                          << Ints{3, 4, 1, 0, 0} << "3 ＋ 4 ＝ " << QStringList{"あわせるといくつになりますか？", ""}
                                          << QStringList{"7", ""} << Ints{3, 4, 1, 0, 0};
        // The part of 20 is 9 − floor(r × −1): 10 for r > 0; r = 0 gives 9, refused as 20 − 9 > 10.
        QTest::newRow("14 whole 20") << 14 << 1 << none << RValues{R(20, 11, 20), 0.0, R(3, 1, 10), R(20, 11, 20), 0.5, R(3, 1, 10)}
                                     << Ints{20, 10, 3, 0, 0} << "20 は 10 といくつ "
                                     << QStringList{"20 は 10 といくつですか？", ""} << QStringList{"10", ""}
                                     << Ints{20, 10, 3, 0, 0};
        // The factor on r is 0 for a whole of 19, so r has no influence and the part is 9.
        QTest::newRow("14 whole 19") << 14 << 1 << none << RValues{R(19, 11, 20), 0.7, R(4, 1, 10)} << Ints{19, 9, 4, 0, 0}
                                     << "19 は 9 といくつ " << QStringList{"19 は 9 といくつですか？", ""}
                                     << QStringList{"10", ""} << Ints{19, 9, 4, 0, 0};
        // For 13 the factor is 6: 9 − floor(4.5 / 6 × 6) = 9 − 4 = 5. Counting up from the lowest
        // part 4 would give 8 instead, so this row also fixes the direction of the formula.
        QTest::newRow("14 whole 13") << 14 << 1 << none << RValues{R(13, 11, 20), 4.5 / 6, R(2, 1, 10)} << Ints{13, 5, 2, 0, 0}
                                     << "13 は 5 といくつ " << QStringList{"13 は 5 といくつですか？", ""}
                                     << QStringList{"8", ""} << Ints{13, 5, 2, 0, 0};
        // y is drawn again while the sum stays at 10 or below.
        QTest::newRow("20 inner redraw") << 20 << 1 << none << RValues{R(4, 2, 10), 0.0, 0.9, R(1, 0, 12), R(1, 0, 1)}
                                         << Ints{4, 9, 1, 1, 0} << "みかん が 4こ あります。9こ かうといくつになりますか？"
                                         << QStringList{"みかん が 4こ あります。9こ かうといくつになりますか？", ""}
                                         << QStringList{"4+9=13", ""} << Ints{4, 9, 1, 1, 0};
        // 19 is drawn again with its part; then 13 − 5 repeats the remembered difference 8.
        QTest::newRow("21 repetition") << 21 << 1 << Ints{12, 4, 0, 0, 0}
                                       << RValues{R(19, 11, 19), 0.3, R(13, 11, 19), 4.5 / 6, R(12, 0, 12), R(0, 0, 1),
                                                R(18, 11, 19), 0.5, R(12, 0, 12), R(0, 0, 1)}
                                       << Ints{18, 9, 12, 0, 0} << "ねこ が 18ぴき います。9ひき かえるとなんびきになりますか？"
                                       << QStringList{"ねこ が 18ぴき います。9ひき かえるとなんびきになりますか？", ""}
                                       << QStringList{"18-9=9", ""} << Ints{18, 9, 12, 0, 0};
        // The draws are the two numbers, the object and the verb. For the cat, verb 1 here and
        // verb 0 in the row for kind 21 both lead to the same word.
        QTest::newRow("19 a cat goes home") << 19 << 1 << none << RValues{R(3, 1, 10), R(2, 1, 10), R(12, 0, 12), R(1, 0, 1)}
                                            << Ints{3, 2, 12, 1, 0} << "ねこ が 3びき います。2ひき かえるとなんびきになりますか？"
                                            << QStringList{"ねこ が 3びき います。2ひき かえるとなんびきになりますか？", ""}
                                            << QStringList{"3-2=1", ""} << Ints{3, 2, 12, 1, 0};
        // The upper bound belongs to the result: 10 is accepted here, while kind 11 refuses the
        // same 6 and 4.
        QTest::newRow("18 sum of exactly 10") << 18 << 1 << none << RValues{R(6, 1, 10), R(4, 1, 10), R(3, 0, 12), R(0, 0, 1)}
                                              << Ints{6, 4, 3, 0, 0} << "いちご が 6こ あります。4こ もらうといくつになりますか？"
                                              << QStringList{"いちご が 6こ あります。4こ もらうといくつになりますか？", ""}
                                              << QStringList{"6+4=10", ""} << Ints{6, 4, 3, 0, 0};
        // Draw order of kind 22: pattern, A, C, object, then the opening's h, then the phrase's q.
        QTest::newRow("22 order of the draws")
            << 22 << 1 << Ints{0, 0, 0, 5, 0} << RValues{R(0, 0, 3), R(3, 1, 9), R(4, 1, 10), R(0, 0, 12), R(0, 0, 1), R(0, 0, 3)}
            << Ints{3, 7, 4, 0, 0} << "りんご が 3こ ありました。7こかい、さらに4こかうとぜんぶでいくつになりますか？"
            << QStringList{"りんご が 3こ ありました。", "7こかい、さらに4こかうとぜんぶでいくつになりますか？"}
            << QStringList{"3+7+4=14", ""} << Ints{3, 7, 4, 0, 0};
        // The pattern is drawn once and survives both refusals; only A, C and the object are drawn
        // again. After the accepted cat a single value is left, where the apples above take two.
        // The middle number is not drawn: 15 − 10 = 5.
        QTest::newRow("22 refuses A of 10 and the remembered object")
            << 22 << 1 << Ints{0, 0, 0, 4, 0}
            << RValues{R(3, 0, 3), R(10, 10, 19), R(2, 1, 9), R(12, 0, 12), R(15, 10, 19), R(2, 1, 9), R(4, 0, 12),
                     R(15, 10, 19), R(2, 1, 9), R(12, 0, 12), R(1, 0, 1)}
            << Ints{15, 5, 2, 12, 0} << "ねこ が 15ひき いました。5ひきかえり、さらに2ひきかえるとぜんぶでなんびきになりますか？"
            << QStringList{"ねこ が 15ひき いました。", "5ひきかえり、さらに2ひきかえるとぜんぶでなんびきになりますか？"}
            << QStringList{"15-5-2=8", ""} << Ints{15, 5, 2, 12, 0};
        // C may be as large as 10 after an addition, as 3 + 7 always makes 10 first; taking 10
        // away then leaves 0. The phrase is drawn from two choices for this object, against four
        // for the apples.
        QTest::newRow("22 result 0") << 22 << 1 << none
                                     << RValues{R(1, 0, 3), R(3, 1, 9), R(10, 1, 10), R(9, 0, 12), R(1, 0, 1), R(0, 0, 1)}
                                     << Ints{3, 7, 10, 9, 0} << "えんぴつ を 3ぼん もっていました。7ほんかい、そのあと10ぽんひとにあげるとぜんぶでなんぼんになりますか？"
                                     << QStringList{"えんぴつ を 3ぼん もっていました。", "7ほんかい、そのあと10ぽんひとにあげるとぜんぶでなんぼんになりますか？"}
                                     << QStringList{"3+7-10=0", ""} << Ints{3, 7, 10, 9, 0};
    }
    // Sets up memory, queue and slot, makes one draw, then compares everything the draw leaves
    // behind.
    void scripted()
    {
        QFETCH(int, kind);
        QFETCH(int, problemNo);
        QFETCH(Ints, lastBefore);
        QFETCH(RValues, draws);
        QFETCH(Ints, numbers);
        QFETCH(QString, question);
        QFETCH(QStringList, hints);
        QFETCH(QStringList, correct);
        QFETCH(Ints, lastAfter);

        TestEnvironment env;
        // The whole script has to be queued before draw() is called, since refused attempts are
        // repeated inside that one call.
        for (double r : draws)
            env.random->values.enqueue(r);
        // The remembered draws are indexed from 0, the problem's numbers from 1, so lastBefore[0]
        // corresponds to number(1).
        Draws before;
        for (int k = 0; k < 5; ++k)
            before[std::size_t(k)] = qint16(lastBefore[k]);
        // Must come before the draw, because the refusals compare against these values.
        CurrentSet().setLastDraws(before);
        const int n = problemNo;
        CurrentSet().setCurrent(n);
        CurrentSet().problem(n).kind = kind;

        QVERIFY(CurrentSet().draw(CurrentSet().current(), kind, Services::random()));

        // A value left over means that an attempt was accepted too early or a draw was skipped,
        // even where the final numbers happen to match.
        QVERIFY2(env.random->values.isEmpty(), "every scripted value is drawn");
        Ints got;
        for (int k = 1; k <= 5; ++k)
            got.append(CurrentSet().problem(n).number(k));
        QCOMPARE(got, numbers);
        QCOMPARE(CurrentSet().problem(n).question, question);
        QCOMPARE((QStringList{CurrentSet().problem(n).hint(1), CurrentSet().problem(n).hint(2)}), hints);
        QCOMPARE((QStringList{CurrentSet().problem(n).correct(1), CurrentSet().problem(n).correct(2)}), correct);
        Ints after;
        for (qint16 l : CurrentSet().lastDraws())
            after.append(l);
        // Checks both what was overwritten and what was left alone; in row "12 not the previous
        // difference" the trailing 1 and 1 must survive.
        QCOMPARE(after, lastAfter);
    }
};

// QTEST_MAIN supplies main() with an application object. The class with Q_OBJECT is defined in a
// .cpp, so its moc file has to be included below it.
QTEST_MAIN(TestKindDraws)
#include "tst_kind_draws.moc"
