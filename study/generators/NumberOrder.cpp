// Number order: a run to put in order, a run with two gaps, and at which
// place an object stands.

// Texts put together with + are built in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "study/generators/Families.h"
#include "study/generators/Generators.h"

#include "study/generators/GapRow.h"

#include <cmath>

namespace {

int FloorOf(double value)
{
    return static_cast<int>(std::floor(value));
}

}  // namespace

void DrawOrderRun(Drawing &g, int offset, bool upToHundred)
{
    int c = 0, b = 0, count = 0, a = 0;
    // Only the very same run is refused; one of the four differing is enough.
    do {
        c = g.draw(1, 2);
        b = g.draw(0, 1);
        count = c == 1 ? g.draw(5, 7) : g.draw(4, 5);
        const double r = g.next();
        const int span = c * count;
        // The span is at least 4 and the top start is 101 - span for r below 1, so the run ends by
        // 100: seven single steps start at 94 at the latest.
        if (upToHundred && b == 0)
            a = FloorOf(r * (81 - span)) + 21;
        else
            a = FloorOf(r * (11 - span)) + (b == 1 ? span : 1) + offset;
    } while (count == g.last(1) && c == g.last(2) && b == g.last(3) && a == g.last(4));

    const int step = b == 0 ? c : -c;
    QStringList run;
    for (int k = 0; k < count; ++k)
        run.append(Digits(a + step * k));
    const int e = a + step * (count - 1);

    g.problem.correct(1) = run.join(QLatin1Char(' '));
    g.problem.hint(1) = Digits(a) + QStringLiteral(" から ")
                         + (c == 1 ? QStringLiteral("１つずつ ") : QStringLiteral("１つとびに ")) + Digits(e)
                         + QStringLiteral(" までじゅんばんにならべましょう");
    g.problem.question = g.problem.hint(1);
    g.storeNumbers({count, c, b, a, e});
    g.rememberDraws({count, c, b, a, e});
}

void DrawGapRow(Drawing &g, int offset, bool upToHundred)
{
    int count = 0, p1 = 0, p2 = 0, d = 0, a = 0;
    for (;;) {
        count = g.draw(5, 7);
        p1 = g.draw(1, count);
        p2 = g.draw(1, count);
        d = g.draw(0, 1);
        if (upToHundred)
            a = g.draw(21, 100);
        else
            a = FloorOf(g.next() * (11 - count)) + (d == 1 ? count : 1) + offset;
        // Equal or reversed gaps are drawn again, so GapRow gets two different cells in rising
        // order.
        if (p1 >= p2)
            continue;
        // The second gap is not compared: a row that differs from the last only there, or in its
        // start, is refused too.
        if (count == g.last(1) && p1 == g.last(2) && d == g.last(4))
            continue;
        // The limits fit the longest row, 7 cells: rising from 94 it ends at 100, falling from 28
        // at 22.
        if (upToHundred && ((d == 0 && a > 94) || (d == 1 && a < 28) || a == g.last(5)))
            continue;
        break;
    }
    g.problem.hint(1) = QStringLiteral("ここにはなんのすうじがはいるかな？");
    g.storeNumbers({count, p1, p2, d, a});
    g.rememberDraws({count, p1, p2, d, a});
    // WriteGapRow reads numbers 1..5 back from the problem, so storeNumbers must come first and
    // keep this order.
    WriteGapRow(g.problem);
}

void DrawWhichPlace(Drawing &g)
{
    int n = 0, t = 0, s = 0, w = 0;
    do {
        n = g.draw(1, 10);
        t = g.draw(0, 1);
        s = g.draw(0, 1);
        w = g.draw(3, 10);
    } while ((w == g.last(4) && s == g.last(3)) || (t == g.last(2) && n == g.last(1)));

    const QString side = s == 0 ? QStringLiteral("ひだり") : QStringLiteral("みぎ");
    g.problem.correct(1) = Digits(n);
    g.problem.question = ObjectName(t) + QStringLiteral("は、") + side + QStringLiteral("　から") + WideDigits(n)
                          + QStringLiteral("ばんめ");
    g.problem.hint(1) = ObjectName(t) + QStringLiteral("は、") + side + QStringLiteral("　からなんばんめ？");
    g.storeNumbers({n, t, s, w});
    g.rememberDraws({n, t, s, w});
}
