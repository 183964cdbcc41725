// Number order: kinds 6, 17, 25 (a run to put in order), 8, 16, 24 (a run
// with two gaps) and 7 (at which place an object stands).

// Texts put together with + are built in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "problems/generators/Families.h"
#include "problems/generators/Generators.h"

#include "core/AppState.h"
#include "core/Services.h"
#include "problems/GapRow.h"

#include <cmath>

namespace {

int FloorOf(double value)
{
    return static_cast<int>(std::floor(value));
}

}  // namespace

void DrawOrderRun(int kind)
{
    AppState &app = App();
    int c = 0, b = 0, count = 0, a = 0;
    // Only the very same run is refused; one of the four differing is enough.
    do {
        c = Draw(1, 2);
        b = Draw(0, 1);
        // c is the step and b the direction, 1 counting down. The step of 2 takes fewer numbers,
        // so span is at most 10 and 11 - span at least 1.
        count = c == 1 ? Draw(5, 7) : Draw(4, 5);
        const double r = Services::random().next();
        const int span = c * count;
        // A rising run of kind 25 starts at 101 - span at most, so it never passes 100: c = 2 and
        // count = 5 allow 91, ending at 99. The other runs fit one block of ten: with c = 2 and
        // count = 4 they rise from 1..3 or fall from 8..10, before 10 or 20 is added.
        if (kind == 25 && b == 0)
            a = FloorOf(r * (81 - span)) + 21;
        else
            a = FloorOf(r * (11 - span)) + (b == 1 ? span : 1) + (kind == 17 ? 10 : kind == 25 ? 20 : 0);
    } while (count == app.LastDraw1 && c == app.LastDraw2 && b == app.LastDraw3 && a == app.LastDraw4);

    const int step = b == 0 ? c : -c;
    QStringList run;
    for (int k = 0; k < count; ++k)
        run.append(Digits(a + step * k));
    // From a = 8 with step -2 and count 4 the run is 8 6 4 2 and e is 2. The loop need not compare
    // e, which follows from the other four.
    const int e = a + step * (count - 1);

    const int p = app.ProblemNo;
    app.SlotCorrect[1][p] = run.join(QLatin1Char(' '));
    app.SlotHint[1][p] = Digits(a) + QStringLiteral(" から ")
                         + (c == 1 ? QStringLiteral("１つずつ ") : QStringLiteral("１つとびに ")) + Digits(e)
                         + QStringLiteral(" までじゅんばんにならべましょう");
    app.SlotQuestion[p] = app.SlotHint[1][p];
    StoreNumbers({count, c, b, a, e});
    // Five values are the limit: the table in RememberDraws ends at LastDraw5.
    RememberDraws({count, c, b, a, e});
}

void DrawGapRow(int kind)
{
    AppState &app = App();
    int count = 0, p1 = 0, p2 = 0, d = 0, a = 0;
    for (;;) {
        count = Draw(5, 7);
        p1 = Draw(1, count);
        p2 = Draw(1, count);
        d = Draw(0, 1);
        // Outside kind 24 the start leaves room for count - 1 steps of one: count 7 gives 1..4 for
        // d = 0 and 7..10 for d = 1, plus 10 for kind 16.
        if (kind == 24)
            a = Draw(21, 100);
        else
            a = FloorOf(Services::random().next() * (11 - count)) + (d == 1 ? count : 1) + (kind == 16 ? 10 : 0);
        // This keeps the two gaps at different places, with p1 the earlier.
        if (p1 >= p2)
            continue;
        if (count == app.LastDraw1 && p1 == app.LastDraw2 && d == app.LastDraw4)
            continue;
        // The limits suit the longest run of 7, whatever count is: 94 + 6 = 100 and 28 - 6 = 22.
        if (kind == 24 && ((d == 0 && a > 94) || (d == 1 && a < 28) || a == app.LastDraw5))
            continue;
        break;
    }
    app.SlotHint[1][app.ProblemNo] = QStringLiteral("ここにはなんのすうじがはいるかな？");
    // The numbers must be in the slot before WriteGapRowSlot, which is given only the problem
    // number.
    StoreNumbers({count, p1, p2, d, a});
    RememberDraws({count, p1, p2, d, a});
    // The layout writes the same texts again; written here too, a slot is whole without a screen.
    WriteGapRowSlot(app.ProblemNo);
}

void DrawWhichPlace(int)
{
    AppState &app = App();
    int n = 0, t = 0, s = 0, w = 0;
    // Either matching pair forces a new draw: after the apple at place 4, the apple at 4 is
    // refused from the other side too.
    do {
        n = Draw(1, 10);
        t = Draw(0, 1);
        s = Draw(0, 1);
        w = Draw(3, 10);
    } while ((w == app.LastDraw4 && s == app.LastDraw3) || (t == app.LastDraw2 && n == app.LastDraw1));

    const int p = app.ProblemNo;
    const QString side = s == 0 ? QStringLiteral("ひだり") : QStringLiteral("みぎ");
    app.SlotCorrect[1][p] = Digits(n);
    // The question text already states the place, which is the answer; the hint asks for it.
    app.SlotQuestion[p] = ObjectName(t) + QStringLiteral("は、") + side + QStringLiteral("　から") + WideDigits(n)
                          + QStringLiteral("ばんめ");
    app.SlotHint[1][p] = ObjectName(t) + QStringLiteral("は、") + side + QStringLiteral("　からなんばんめ？");
    StoreNumbers({n, t, s, w});
    RememberDraws({n, t, s, w});
}
