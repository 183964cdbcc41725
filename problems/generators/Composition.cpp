// Number composition and picture sums: kinds 9 (how many more make 10),
// 10 (a number and its part), 11 (together), 12 (left), 13 (how many more)
// and 14 (a teen number and its part).

// Texts put together with + are built in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "problems/generators/Families.h"
#include "problems/generators/Generators.h"

#include "core/AppState.h"
#include "core/Services.h"

#include <cmath>

namespace {

// The second number is drawn from 1..10 on odd problems and 0..9 on even ones;
// the tests refuse 0, so both give the same problems.
int SecondNumber()
{
    return App().ProblemNo % 2 == 1 ? Draw(1, 10) : Draw(0, 9);
}

// A whole, a smaller part and an object of 0..8, as kinds 10, 12 and 13 draw them.
struct Pair {
    int whole, part, object;
};

Pair DrawPair(bool objectMayRepeat)
{
    const AppState &app = App();
    for (;;) {
        Pair d;
        d.whole = Draw(1, 10);
        d.part = SecondNumber();
        d.object = Draw(0, 8);
        if (d.part >= d.whole || d.part == 0)
            continue;
        if ((!objectMayRepeat && d.object == app.LastDraw3) || (d.whole == app.LastDraw1 && d.part == app.LastDraw2))
            continue;
        if (d.whole - d.part == app.LastDraw1 - app.LastDraw2)
            continue;
        return d;
    }
}

void StorePair(const Pair &d, const QString &hint, const QString &question)
{
    AppState &app = App();
    const int p = app.ProblemNo;
    app.SlotCorrect[1][p] = Digits(d.whole - d.part);
    app.SlotHint[1][p] = hint;
    app.SlotQuestion[p] = question;
    StoreNumbers({d.whole, d.part, d.object});
    RememberDraws({d.whole, d.part, d.object});
}

}  // namespace

void DrawMakeTen(int)
{
    AppState &app = App();
    int a = 0, o = 0;
    do {
        a = Draw(1, 9);
        o = Draw(0, 8);
    } while (o == app.LastDraw3 || a == app.LastDraw1);

    const int p = app.ProblemNo;
    const int b = 10 - a;
    app.SlotNumbers[1][p] = qint16(a);
    app.SlotNumbers[3][p] = qint16(b);
    app.SlotNumbers[4][p] = qint16(o);
    app.SlotCorrect[1][p] = Digits(b);
    app.SlotHint[1][p] = QStringLiteral("あといくつで１０になりますか？");
    app.SlotQuestion[p] = ObjectName(o) + QStringLiteral("が") + WideDigits(a) + CounterWord(o, a);
    RememberDraws({a, b, o});
}

void DrawPartOf(int)
{
    const Pair d = DrawPair(false);
    const QString text = Digits(d.whole) + QStringLiteral(" は、 ") + Digits(d.part) + QStringLiteral(" といくつ？");
    StorePair(d, text, text);
}

void DrawTakeAway(int)
{
    const Pair d = DrawPair(false);
    StorePair(d, QStringLiteral("のこりはいくつになりますか？"),
              Digits(d.whole) + QStringLiteral(" － ") + Digits(d.part) + QStringLiteral(" ＝ "));
}

void DrawHowManyMore(int)
{
    const Pair d = DrawPair(true);
    const QString text = Digits(d.whole) + QStringLiteral(" は ") + Digits(d.part) + QStringLiteral(" よりいくつおおい？");
    StorePair(d, text, text);
}

void DrawTogether(int)
{
    AppState &app = App();
    int x = 0, y = 0, o = 0;
    for (;;) {
        x = Draw(1, 10);
        y = SecondNumber();
        o = Draw(0, 8);
        if (x + y >= 10 || y == 0)
            continue;
        if (o == app.LastDraw3 || (x == app.LastDraw1 && y == app.LastDraw2))
            continue;
        if (x + y == app.LastDraw1 + app.LastDraw2)
            continue;
        break;
    }
    const int p = app.ProblemNo;
    app.SlotCorrect[1][p] = Digits(x + y);
    app.SlotHint[1][p] = QStringLiteral("あわせるといくつになりますか？");
    app.SlotQuestion[p] = Digits(x) + QStringLiteral(" ＋ ") + Digits(y) + QStringLiteral(" ＝ ");
    StoreNumbers({x, y, o});
    RememberDraws({x, y, o});
}

void DrawTeenParts(int)
{
    AppState &app = App();
    int w = 0, part = 0, o = 0;
    for (;;) {
        w = Draw(11, 20);
        // For 19 and 20 the product is negative or 0: its floor gives part 9 or 10.
        part = 9 - static_cast<int>(std::floor(Services::random().next() * (19 - w)));
        o = Draw(1, 10);
        if (w - part > 10 || part >= w)
            continue;
        if (o == app.LastDraw3 || (w == app.LastDraw1 && part == app.LastDraw2))
            continue;
        if (w - part == app.LastDraw1 - app.LastDraw2)
            continue;
        break;
    }
    const int p = app.ProblemNo;
    app.SlotCorrect[1][p] = Digits(w - part);
    app.SlotHint[1][p] = Digits(w) + QStringLiteral(" は ") + Digits(part) + QStringLiteral(" といくつですか？");
    app.SlotQuestion[p] = Digits(w) + QStringLiteral(" は ") + Digits(part) + QStringLiteral(" といくつ ");
    StoreNumbers({w, part, o});
    RememberDraws({w, part, o});
}
