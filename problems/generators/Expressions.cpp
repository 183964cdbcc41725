// Building expressions: kinds 18 to 21 (one-step stories of addition and
// subtraction) and 22 (three numbers, two steps).

// Texts put together with + are built in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "problems/generators/Families.h"
#include "problems/generators/Generators.h"
#include "problems/generators/Sentences.h"

#include "core/AppState.h"
#include "core/Services.h"

#include <cmath>

namespace {

int FloorOf(double value)
{
    return static_cast<int>(std::floor(value));
}

// x and y of one attempt of kinds 18 to 21, before the object and verb.
void DrawOperands(int kind, int &x, int &y)
{
    // Kinds 18 and 19 share this plain draw. Sums above 10, and a y that is not below x, are
    // dropped afterwards by OperandsRefused.
    if (kind == 18 || kind == 19) {
        x = Draw(1, 10);
        y = Draw(1, 10);
    } else if (kind == 20) {
        // y runs from 10 - x to 9 and the loop drops the lowest, so the sum always passes 10: x =
        // 7 gives 3..9, keeps 4..9, and the sums are 11..16.
        x = Draw(2, 10);
        do
            y = FloorOf(Services::random().next() * x) + (10 - x);
        while (x + y <= 10);
    } else {
        // 19 leaves a difference of 10 and is drawn again with its part.
        do {
            x = Draw(11, 19);
            // For x of 11..18, y runs from x - 9 to 9, more than the ones digit of x: x = 13 gives
            // 4..9 and differences of 9 down to 4.
            y = 9 - FloorOf(Services::random().next() * (19 - x));
        } while (!(x - y < 10 && y < x));
    }
}

// A result equal to the previous one is refused even when the numbers differ: after 3+4, both 4+3
// and 5+2 are drawn again.
bool OperandsRefused(int kind, int x, int y)
{
    const AppState &app = App();
    switch (kind) {
    case 18:
        return x + y > 10 || x + y == app.LastDraw1 + app.LastDraw2;
    case 19:
        return y >= x || x - y == app.LastDraw1 - app.LastDraw2;
    case 20:
        // DrawOperands lets 10 through with a y of 1..9; dropping it here leaves both numbers
        // below 10.
        return x == 10 || x + y == app.LastDraw1 + app.LastDraw2;
    default:
        return x - y == app.LastDraw1 - app.LastDraw2;
    }
}

}  // namespace

void DrawOneStepStory(int kind)
{
    AppState &app = App();
    int x = 0, y = 0, i = 0, v = 0;
    for (;;) {
        DrawOperands(kind, x, y);
        i = Draw(0, 12);
        v = Draw(0, 1);
        if (i == app.LastDraw3 || (x == app.LastDraw1 && y == app.LastDraw2))
            continue;
        if (OperandsRefused(kind, x, y))
            continue;
        break;
    }
    const bool adding = kind == 18 || kind == 20;
    const int p = app.ProblemNo;
    app.SlotCorrect[1][p] = Digits(x) + (adding ? QStringLiteral("+") : QStringLiteral("-")) + Digits(y)
                            + QStringLiteral("=") + Digits(adding ? x + y : x - y);
    // The object goes third because the repeat test above reads it back from LastDraw3. Kind 22
    // keeps it fourth and tests LastDraw4.
    StoreNumbers({x, y, i, v});
    RememberDraws({x, y, i, v});
    app.SlotQuestion[p] = OneStepSentence(i, x, y, adding ? GainVerb(i, v) : LossVerb(i, v));
    app.SlotHint[1][p] = app.SlotQuestion[p];
}

void DrawTwoStepStory(int)
{
    AppState &app = App();
    // Drawn once, outside the loop, so a refused attempt keeps its pattern: 0 is + +, 1 is + -, 2
    // is - + and 3 is - -.
    const int pattern = Draw(0, 3);
    const bool addFirst = pattern <= 1;
    int a = 0, b = 0, c = 0, i = 0;
    for (;;) {
        a = addFirst ? Draw(1, 9) : Draw(10, 19);
        // The first step lands on 10 either way, as in 4+6 or 14-4. With c at most 10, the result
        // stays within 0..20.
        b = addFirst ? 10 - a : a - 10;
        c = addFirst ? Draw(1, 10) : Draw(1, 9);
        i = Draw(0, 12);
        // An a of 10 would make b 0 when subtracting. Since b follows from a, comparing a and c is
        // enough to recognise the same three numbers.
        if (i == app.LastDraw4 || (!addFirst && a == 10) || (a == app.LastDraw1 && c == app.LastDraw3))
            continue;
        break;
    }
    const bool addSecond = pattern == 0 || pattern == 2;
    const int result = (addFirst ? a + b : a - b) + (addSecond ? c : -c);
    auto sign = [](bool add) { return add ? QStringLiteral("+") : QStringLiteral("-"); };

    const int p = app.ProblemNo;
    app.SlotCorrect[1][p] = Digits(a) + sign(addFirst) + Digits(b) + sign(addSecond) + Digits(c)
                            + QStringLiteral("=") + Digits(result);
    // The opening's draw comes before the continuation's.
    app.SlotHint[1][p] = OpeningSentence(a, i);
    // This needs its own statement: joined to the opening with +, the two calls would have no
    // fixed order.
    app.SlotHint[2][p] = TwoStepSentence(pattern, b, c, i);
    app.SlotQuestion[p] = app.SlotHint[1][p] + app.SlotHint[2][p];
    StoreNumbers({a, b, c, i});
    RememberDraws({a, b, c, i});
}
