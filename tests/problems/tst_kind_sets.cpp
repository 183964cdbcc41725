// Long seeded runs of the kinds of number order, composition and expressions:
// every problem is checked against its kind's ranges, texts and the rules on
// the problem before it, and each kind's problems together make up exactly the
// set of problems the kind can produce.
#include "study/StudySet.h"
#include "study/Kinds.h"
#include "core/AppState.h"
#include "core/Module1.h"
#include "core/SeededRandom.h"
#include "study/generators/Generators.h"
#include "study/generators/Sentences.h"
#include "tests/common/TestEnvironment.h"

#include <QtTest>

namespace {

QList<int> LastDraws()
{
    // The reference follows the live memory, so the values are copied into a list of their own;
    // otherwise the state before a draw would change along with the draw.
    const Draws &last = CurrentSet().lastDraws();
    return {last[0], last[1], last[2], last[3], last[4]};
}

using Key = QList<int>;

// One drawn problem together with the memory on both sides of it, so that CheckProblem can judge
// the refusals without touching the study set.
struct Sample {
    QList<int> numbers;  // SlotNumbers(1..5)
    QString question, hint1, hint2, correct1, correct2;
    QList<int> before, after;  // LastDraw1..5 around the draw
    int problemNo;
};

QString Join(const QList<int> &values, const QString &separator)
{
    QStringList parts;
    for (int v : values)
        parts.append(Digits(v));
    return parts.join(separator);
}

// The problems a kind can produce, as the keys the checks below give.
QSet<Key> PossibleProblems(int kind)
{
    // Built from plain loops and bounds, independently of the draw formulas. The order of the
    // values in a key has to agree with the key CheckProblem gives for the same kind, or the two
    // sets could not match.
    QSet<Key> all;
    if (kind == 6 || kind == 17 || kind == 25) {
        // A run by ones has 5 to 7 numbers, a run by twos 4 or 5.
        for (int c = 1; c <= 2; ++c)
            for (int count = c == 1 ? 5 : 4; count <= (c == 1 ? 7 : 5); ++count)
                for (int b = 0; b <= 1; ++b) {
                    // Going up, the start ends at 11 − c × count; going down, it begins at c ×
                    // count. Five by ones start from 1 to 6 going up and from 5 to 10 going down.
                    // Four by twos going up stop at 3, so 4 6 8 10 is not in the set although it
                    // would fit below 10.
                    int low = b == 0 ? 1 : c * count, high = b == 0 ? 11 - c * count : 10;
                    // Kind 17 is the same set moved up by ten, to 11 through 20.
                    if (kind == 17)
                        low += 10, high += 10;
                    // The directions have separate ranges: up reaches 100, down never starts above
                    // 30. Seven by ones go up from 21 to 94; five by twos go down from 30 alone,
                    // as low is 20 + 10.
                    if (kind == 25)
                        low += 20, high = b == 0 ? 101 - c * count : 30;
                    // The end of the run is left out of the key because it follows from the other
                    // four values.
                    for (int a = low; a <= high; ++a)
                        all.insert({count, c, b, a});
                }
    } else if (kind == 8 || kind == 16 || kind == 24) {
        // Starting p2 behind p1 lists each pair of gaps once, in rising order; five numbers have
        // 10 pairs, seven have 21.
        for (int count = 5; count <= 7; ++count)
            for (int p1 = 1; p1 <= count; ++p1)
                for (int p2 = p1 + 1; p2 <= count; ++p2)
                    for (int d = 0; d <= 1; ++d) {
                        int low = d == 0 ? 1 : count, high = d == 0 ? 11 - count : 10;
                        if (kind == 16)
                            low += 10, high += 10;
                        // Here the bounds do not depend on the count. They suit the longest run:
                        // 94 + 6 = 100 and 28 − 6 = 22. A shorter run from 95 is therefore not in
                        // the set either.
                        if (kind == 24)
                            low = d == 0 ? 21 : 28, high = d == 0 ? 94 : 100;
                        for (int a = low; a <= high; ++a)
                            all.insert({count, p1, p2, d, a});
                    }
    } else if (kind == 7) {
        for (int n = 1; n <= 10; ++n)
            for (int t = 0; t <= 1; ++t)
                for (int s = 0; s <= 1; ++s)
                    for (int w = 3; w <= 10; ++w)
                        all.insert({n, t, s, w});
    } else if (kind == 9) {
        for (int a = 1; a <= 9; ++a)
            for (int o = 0; o <= 8; ++o)
                all.insert({a, o});
    } else if (kind >= 10 && kind <= 13) {
        // Kind 11 adds and keeps the sum at 9 or below, which leaves 36 pairs; the other three
        // subtract and need a remainder of at least 1, which leaves 45. Each pair occurs with nine
        // objects.
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                for (int o = 0; o <= 8; ++o)
                    if (kind == 11 ? x + y <= 9 : y < x)
                        all.insert({x, y, o});
    } else if (kind == 14) {
        // Up to 18 both parts must be at most 9: 13 allows 4 to 9, 18 only 9 and 9. For 19 and 20
        // that cannot be met, so the part is fixed at 9 and 10 with 10 left over. The third value
        // runs from 1 to 10 here, not from 0 to 8.
        for (int w = 11; w <= 20; ++w)
            for (int p = 1; p <= 10; ++p)
                for (int o = 1; o <= 10; ++o)
                    if (w <= 18 ? p >= w - 9 && p <= 9 : p == w - 10)
                        all.insert({w, p, o});
    } else if (kind >= 18 && kind <= 21) {
        for (int x = 1; x <= 18; ++x)
            for (int y = 1; y <= 10; ++y) {
                // Kinds 18 and 19 stay within 10. Kind 20 adds two one-digit numbers to at least
                // 11, and kind 21 takes such a number from 11 to 18 with a one-digit remainder, so
                // 18 goes with 9 alone.
                const bool fits = kind == 18   ? x + y <= 10
                                  : kind == 19 ? x <= 10 && y < x
                                  : kind == 20 ? x <= 9 && y <= 9 && x + y >= 11
                                               : x >= 11 && y <= 9 && x - y <= 9;
                // A pair that does not fit skips the loop; one that fits gives 13 objects × 2
                // verbs = 26 keys.
                for (int i = 0; fits && i <= 12; ++i)
                    for (int v = 0; v <= 1; ++v)
                        all.insert({x, y, i, v});
            }
    } else if (kind == 22) {
        // Patterns 0 and 1 start below 10, patterns 2 and 3 above it. The second number is missing
        // from the key because it is whatever leads to exactly 10.
        for (int p = 0; p <= 3; ++p)
            for (int a = p <= 1 ? 1 : 11; a <= (p <= 1 ? 9 : 19); ++a)
                for (int c = 1; c <= (p <= 1 ? 10 : 9); ++c)
                    for (int i = 0; i <= 12; ++i)
                        all.insert({p, a, c, i});
    }
    // A kind without a branch yields an empty set, so the comparison at the end of the run fails
    // instead of passing unnoticed.
    return all;
}

// The bar marks the place where the third number and its counter word go; CheckProblem splits
// there and rebuilds the second hint. Objects 0 to 8, 9, and 10 to 12 have separate wordings
// because they take different verbs.
QStringList TwoStepPhrases(int p, int i)
{
    // F|S pairs a pattern may take for the object's class.
    const bool thing = i <= 8, pencil = i == 9;
    switch (p) {
    case 0:
        return thing || pencil ? QStringList{"かい、さらに|かうとぜんぶで", "かい、さらに|もらうとぜんぶで",
                                             "もらい、さらに|かうとぜんぶで", "もらい、さらに|もらうとぜんぶで"}
                               : QStringList{"きたあと、さらに|くるとぜんぶで", "やってきて、さらに|くるとぜんぶで"};
    case 1:
        return thing    ? QStringList{"かい、そのなかから|ひとにあげるとぜんぶで", "かい、そのあと|たべるとぜんぶで",
                                      "もらい、そのなかから|ひとにあげるとぜんぶで", "もらい、そのあと|たべるとぜんぶで"}
               : pencil ? QStringList{"もらい、そのあと|ひとにあげるとぜんぶで", "かい、そのあと|ひとにあげるとぜんぶで"}
                        : QStringList{"きたあと、|かえるとぜんぶで", "やってきて、そのあと|いなくなるとぜんぶで"};
    case 2:
        return thing    ? QStringList{"たべ、そのあと|もらうとぜんぶで", "たべ、そのあと|かうとぜんぶで",
                                      "ひとにあげ、そのあと|もらうとぜんぶで", "ひとにあげ、そのあと|かうとぜんぶで"}
               : pencil ? QStringList{"ひとにあげ、そのあと|もらうとぜんぶで", "ひとにあげ、そのあと|かうとぜんぶで"}
                        : QStringList{"かえり、そのあと|くるとぜんぶで", "いなくなり、そのあと|やってくるとぜんぶで"};
    // Stands for pattern 3. An unknown pattern does not get here, since CheckProblem stops on a
    // negative index first.
    default:
        return thing    ? QStringList{"たべ、さらに|たべるとぜんぶで", "たべ、そのあと|ひとにあげるとぜんぶで",
                                      "ひとにあげ、そのあと|たべるとぜんぶで", "ひとにあげ、さらに|あげるとぜんぶで"}
               : pencil ? QStringList{"ひとにあげ、さらに|あげるとぜんぶで"}
                        : QStringList{"かえり、さらに|かえるとぜんぶで", "いなくなり、さらに|いなくなるとぜんぶで"};
    }
}

// QVERIFY2 returns from the enclosing function when it fails, so the macro needs a function
// returning void and a QString called where in scope.
#define CHECK(cond) QVERIFY2(cond, qPrintable(where))

// Checks one problem of the kind; returns its key in the kind's set.
Key CheckProblem(int kind, const Sample &p, const QString &where, bool &ok)
{
    // Stays false until every check has passed; the caller needs it because a failed check leaves
    // only the lambda below.
    ok = false;
    const QList<int> &v = p.numbers;
    const QList<int> &b = p.before;
    Key key;
    // The QtTest macros contain a bare return, which would not compile in a function that returns
    // a Key. The lambda gives them a void function to leave, and key stays empty then because each
    // branch sets it last.
    [&] {
        if (kind == 6 || kind == 17 || kind == 25) {
            const int count = v[0], c = v[1], dir = v[2], a = v[3], e = v[4];
            const int step = dir == 0 ? c : -c;
            QList<int> run;
            for (int k = 0; k < count; ++k)
                run.append(a + step * k);
            // The limits apply to each number of the run, not just to the start. For kind 25 the
            // upper one depends on the direction.
            const int low = kind == 6 ? 1 : kind == 17 ? 11 : 21;
            const int high = kind == 6 ? 10 : kind == 17 ? 20 : dir == 0 ? 100 : 30;
            for (int x : run)
                CHECK(x >= low && x <= high);
            CHECK(e == run.last());
            QCOMPARE(p.correct1, Join(run, QStringLiteral(" ")));
            QCOMPARE(p.hint1, Digits(a) + QStringLiteral(" から ")
                                  + (c == 1 ? QStringLiteral("１つずつ ") : QStringLiteral("１つとびに ")) + Digits(e)
                                  + QStringLiteral(" までじゅんばんにならべましょう"));
            QCOMPARE(p.question, p.hint1);
            // Only a repeat of all four values is refused; a run differing in its start alone may
            // follow.
            CHECK(!(count == b[0] && c == b[1] && dir == b[2] && a == b[3]));
            QCOMPARE(p.after, v);
            key = {count, c, dir, a};
        } else if (kind == 8 || kind == 16 || kind == 24) {
            const int count = v[0], p1 = v[1], p2 = v[2], d = v[3], a = v[4];
            CHECK(p1 >= 1 && p1 < p2 && p2 <= count);
            QString question;
            for (int k = 1; k <= count; ++k) {
                // Places count from 1, so the first holds a itself: falling from 28, the third
                // place is 28 − 3 + 1 = 26.
                const int x = d == 0 ? a + k - 1 : a - k + 1;
                const int low = kind == 8 ? 1 : kind == 16 ? 11 : 21;
                // The span is ten numbers for kinds 8 and 16, and 21 to 100 for kind 24.
                CHECK(x >= low && x <= low + (kind == 24 ? 79 : 9));
                question += k == p1 || k == p2 ? QStringLiteral("□  ") : Digits(x) + QStringLiteral("  ");
                if (k == p1)
                    QCOMPARE(p.correct1, Digits(x));
                if (k == p2)
                    QCOMPARE(p.correct2, Digits(x));
            }
            QCOMPARE(p.question, question);
            QCOMPARE(p.hint1, QStringLiteral("ここにはなんのすうじがはいるかな？"));
            // The second gap and the start play no part in this rule: the same count, first gap
            // and direction are too alike even when those two differ.
            CHECK(!(count == b[0] && p1 == b[1] && d == b[3]));
            if (kind == 24)
                CHECK(a != b[4] && (d == 0 ? a <= 94 : a >= 28));
            QCOMPARE(p.after, v);
            key = {count, p1, p2, d, a};
        } else if (kind == 7) {
            const int n = v[0], t = v[1], s = v[2], w = v[3];
            const QString side = s == 0 ? QStringLiteral("ひだり") : QStringLiteral("みぎ");
            QCOMPARE(p.correct1, Digits(n));
            QCOMPARE(p.question, ObjectName(t) + QStringLiteral("は、") + side + QStringLiteral("　から") + WideDigits(n)
                                     + QStringLiteral("ばんめ"));
            QCOMPARE(p.hint1, ObjectName(t) + QStringLiteral("は、") + side + QStringLiteral("　からなんばんめ？"));
            // Two separate rules: the third and fourth values must not both repeat, nor the first
            // and second.
            CHECK(!(w == b[3] && s == b[2]) && !(t == b[1] && n == b[0]));
            // Four values are replaced and the fifth is carried over from before.
            QCOMPARE(p.after, (QList<int>{n, t, s, w, b[4]}));
            key = {n, t, s, w};
        } else if (kind == 9) {
            const int a = v[0], o = v[3];
            CHECK(v[1] == 0 && v[2] == 10 - a && v[4] == 0);
            QCOMPARE(p.correct1, Digits(10 - a));
            QCOMPARE(p.hint1, QStringLiteral("あといくつで１０になりますか？"));
            QCOMPARE(p.question, ObjectName(o) + QStringLiteral("が") + WideDigits(a) + CounterWord(o, a));
            // The object lies in the fourth slot but is compared with the third remembered value,
            // because that is where this kind puts it.
            CHECK(o != b[2] && a != b[0]);
            QCOMPARE(p.after, (QList<int>{a, 10 - a, o, b[3], b[4]}));
            key = {a, o};
        } else if (kind >= 10 && kind <= 14) {
            const int x = v[0], y = v[1], o = v[2];
            const bool adding = kind == 11;
            const int answer = adding ? x + y : x - y;
            QCOMPARE(p.correct1, Digits(answer));
            CHECK(v[3] == 0 && v[4] == 0);
            if (kind == 10) {
                QCOMPARE(p.hint1, Digits(x) + QStringLiteral(" は、 ") + Digits(y) + QStringLiteral(" といくつ？"));
                QCOMPARE(p.question, p.hint1);
            } else if (kind == 11) {
                QCOMPARE(p.hint1, QStringLiteral("あわせるといくつになりますか？"));
                QCOMPARE(p.question, Digits(x) + QStringLiteral(" ＋ ") + Digits(y) + QStringLiteral(" ＝ "));
            } else if (kind == 12) {
                QCOMPARE(p.hint1, QStringLiteral("のこりはいくつになりますか？"));
                QCOMPARE(p.question, Digits(x) + QStringLiteral(" － ") + Digits(y) + QStringLiteral(" ＝ "));
            } else if (kind == 13) {
                QCOMPARE(p.hint1, Digits(x) + QStringLiteral(" は ") + Digits(y) + QStringLiteral(" よりいくつおおい？"));
                QCOMPARE(p.question, p.hint1);
            } else {
                QCOMPARE(p.hint1, Digits(x) + QStringLiteral(" は ") + Digits(y) + QStringLiteral(" といくつですか？"));
                QCOMPARE(p.question, Digits(x) + QStringLiteral(" は ") + Digits(y) + QStringLiteral(" といくつ "));
                if (x == 20)
                    CHECK(y == 10);
                if (x == 19)
                    CHECK(y == 9);
            }
            CHECK(!(x == b[0] && y == b[1]));
            CHECK(kind == 13 || o != b[2]);
            // Compares results, not pairs: after 7 and 3, the pair 9 and 5 is refused as well, as
            // both leave 4. For kind 11 the sums are compared.
            CHECK(answer != (adding ? b[0] + b[1] : b[0] - b[1]));
            QCOMPARE(p.after, (QList<int>{x, y, o, b[3], b[4]}));
            key = {x, y, o};
        } else if (kind >= 18 && kind <= 21) {
            const int x = v[0], y = v[1], i = v[2], verb = v[3];
            const bool adding = kind == 18 || kind == 20;
            const int answer = adding ? x + y : x - y;
            QCOMPARE(p.correct1, Digits(x) + (adding ? "+" : "-") + Digits(y) + "=" + Digits(answer));
            // Sums of this form have at most six characters, as in 18-9=9; the limit of nine is
            // reached by the three-number sums of kind 22.
            CHECK(p.correct1.size() <= 9);
            // The expected sentence comes from the sentence helpers, so this pins which numbers,
            // object and verb go into it. Literal wordings stand in the rows of TestKindDraws.
            QCOMPARE(p.question, OneStepSentence(i, x, y, adding ? GainVerb(i, verb) : LossVerb(i, verb)));
            QCOMPARE(p.hint1, p.question);
            CHECK(p.hint2.isEmpty() && p.correct2.isEmpty() && v[4] == 0);
            CHECK(i != b[2] && !(x == b[0] && y == b[1]));
            CHECK(answer != (adding ? b[0] + b[1] : b[0] - b[1]));
            QCOMPARE(p.after, (QList<int>{x, y, i, verb, b[4]}));
            key = {x, y, i, verb};
        } else if (kind == 22) {
            const int a = v[0], bb = v[1], c = v[2], i = v[3];
            // No slot holds the pattern, so it is read from the answer's two signs. In 15-5-2=8
            // they sit at index 2, after the two digits of 15, and at 2 + 1 + 1 = 4.
            const QString signs = p.correct1.mid(Digits(a).size(), 1) + p.correct1.mid(Digits(a).size() + Digits(bb).size() + 1, 1);
            // The order of the list gives the pattern its number, the same 0 to 3 as in
            // PossibleProblems and TwoStepPhrases; any other pair of signs gives −1.
            const int pattern = QStringList{"++", "+-", "-+", "--"}.indexOf(signs);
            CHECK(pattern >= 0);
            const int result = (pattern <= 1 ? a + bb : a - bb) + (pattern % 2 == 0 ? c : -c);
            QCOMPARE(p.correct1, Digits(a) + signs[0] + Digits(bb) + signs[1] + Digits(c) + "=" + Digits(result));
            CHECK(p.correct1.size() <= 9);
            // The first step always lands on 10, so the bounds are 10 plus or minus the third
            // number, which is 1 to 10 for patterns 0 and 1 and 1 to 9 for the others.
            const int resultLow[] = {11, 0, 11, 1}, resultHigh[] = {20, 9, 19, 9};
            CHECK(result >= resultLow[pattern] && result <= resultHigh[pattern]);
            CHECK(pattern <= 1 ? bb == 10 - a : bb == a - 10);
            const QString count = Digits(a) + CounterWord(i, a);
            // Objects from 10 on have a single opening; the others may exist or be owned.
            const QStringList openings = i >= 10 ? QStringList{ObjectName(i) + " が " + count + " いました。"}
                                                 : QStringList{ObjectName(i) + " が " + count + " ありました。",
                                                               ObjectName(i) + " を " + count + " もっていました。"};
            CHECK(openings.contains(p.hint1));
            bool phraseFound = false;
            // The draw may pick any of the listed phrases, so one match is enough.
            for (const QString &pair : TwoStepPhrases(pattern, i)) {
                const QStringList fs = pair.split(u'|');
                phraseFound |= p.hint2 == Digits(bb) + CounterWord(i, bb) + fs[0] + Digits(c) + CounterWord(i, c) + fs[1]
                                              + HowManyQuestion(i);
            }
            CHECK(phraseFound);
            QCOMPARE(p.question, p.hint1 + p.hint2);
            // The object is remembered in the fourth place here, the third number in the third.
            // The first and third numbers together may not repeat; each alone may.
            CHECK(i != b[3] && !(a == b[0] && c == b[2]));
            QCOMPARE(p.after, (QList<int>{a, bb, c, i, b[4]}));
            key = {pattern, a, c, i};
        }
        ok = true;
    }();
    return key;
}

}  // namespace

// Draws many problems per kind and gives each to CheckProblem, then compares the collected keys
// with PossibleProblems. The first step catches a bad problem, the second a problem that never
// comes.
class TestKindSets : public QObject {
    Q_OBJECT
private slots:
    void everyProblemOfTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("problems");
        // A run must be long enough to meet every key by chance. Kind 24 has 46 pairs of gaps ×
        // 147 starts = 6762 keys, about 22 draws for each; kind 9 has 81 keys and manages with
        // 10000.
        const struct {
            int kind, problems;
        } runs[] = {{6, 20000},  {17, 20000}, {25, 40000},  {8, 30000},  {16, 30000}, {24, 150000}, {7, 30000},
                    {9, 10000},  {10, 20000}, {11, 20000},  {12, 20000}, {13, 20000}, {14, 20000},  {18, 60000},
                    {19, 60000}, {20, 60000}, {21, 60000},  {22, 200000}};
        for (const auto &r : runs)
            QTest::addRow("kind %d", r.kind) << r.kind << r.problems;
    }
    void everyProblemOfTheKind()
    {
        QFETCH(int, kind);
        QFETCH(int, problems);
        TestEnvironment env;
        // The seed depends on the kind alone (47514 for kind 6), so a failure comes back on the
        // next run. The generator has to be in place before the first draw.
        Services::install(std::make_unique<SeededRandom>(quint32(kind) * 7919u));
        QSet<Key> seen;
        for (int i = 0; i < problems; ++i) {
            // Runs through problems 1 to 10 again and again, so kinds that treat even numbers
            // differently are drawn both ways.
            const int n = i % 10 + 1;
            if (n == 1)
                CurrentSet().begin(0, StudyMode::Unknown, 0);
            Sample p;
            // Taken after a possible begin() and before the draw, so it holds exactly the memory
            // this draw works against.
            p.before = LastDraws();
            CurrentSet().setCurrent(n);
            CurrentSet().problem(n).kind = kind;
            QVERIFY(CurrentSet().draw(CurrentSet().current(), kind, Services::random()));
            for (int k = 1; k <= 5; ++k)
                p.numbers.append(CurrentSet().problem(n).number(k));
            p.question = CurrentSet().problem(n).question;
            p.hint1 = CurrentSet().problem(n).hint(1);
            p.hint2 = CurrentSet().problem(n).hint(2);
            p.correct1 = CurrentSet().problem(n).correct(1);
            p.correct2 = CurrentSet().problem(n).correct(2);
            p.after = LastDraws();
            p.problemNo = n;
            bool ok = false;
            const Key key = CheckProblem(kind, p, QStringLiteral("problem %1: %2").arg(i).arg(p.question), ok);
            // The failure is already recorded, but the macro left only the lambda in CheckProblem;
            // without this return the loop would go on with a bad problem.
            if (!ok)
                return;
            seen.insert(key);
        }
        const QSet<Key> possible = PossibleProblems(kind);
        // Two differences instead of one comparison: the first shows problems outside the set, the
        // second those that were never drawn. Changing the seed, the run length or the draw
        // formulas can affect the second.
        QCOMPARE(seen - possible, QSet<Key>());
        QCOMPARE(possible - seen, QSet<Key>());
    }
};

QTEST_MAIN(TestKindSets)
#include "tst_kind_sets.moc"
