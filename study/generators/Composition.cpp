// Number composition and picture sums: kinds 9 (how many more make 10),
// 10 (a number and its part), 11 (together), 12 (left), 13 (how many more)
// and 14 (a teen number and its part).

// Texts put together with + are built in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "study/generators/Families.h"
#include "study/generators/Generators.h"


#include <cmath>

namespace {

// The second number is drawn from 1..10 on odd problems and 0..9 on even ones;
// the tests refuse 0, so both give the same problems.
int SecondNumber(Drawing &g)
{
    return g.position() % 2 == 1 ? g.draw(1, 10) : g.draw(0, 9);
}

// A whole, a smaller part and an object of 0..8, as kinds 10, 12 and 13 draw them.
struct Pair {
    int whole, part, object;
};

Pair DrawPair(Drawing &g, bool objectMayRepeat)
{
    for (;;) {
        Pair d;
        d.whole = g.draw(1, 10);
        d.part = SecondNumber(g);
        d.object = g.draw(0, 8);
        if (d.part >= d.whole || d.part == 0)
            continue;
        if ((!objectMayRepeat && d.object == g.last(3)) || (d.whole == g.last(1) && d.part == g.last(2)))
            continue;
        if (d.whole - d.part == g.last(1) - g.last(2))
            continue;
        return d;
    }
}

void StorePair(Drawing &g, const Pair &d, const QString &hint, const QString &question)
{
    g.problem.correct(1) = Digits(d.whole - d.part);
    g.problem.hint(1) = hint;
    g.problem.question = question;
    g.storeNumbers({d.whole, d.part, d.object});
    g.rememberDraws({d.whole, d.part, d.object});
}

}  // namespace

void DrawMakeTen(Drawing &g)
{
    int a = 0, o = 0;
    do {
        a = g.draw(1, 9);
        o = g.draw(0, 8);
    } while (o == g.last(3) || a == g.last(1));

    const int b = 10 - a;
    g.problem.number(1) = qint16(a);
    g.problem.number(3) = qint16(b);
    g.problem.number(4) = qint16(o);
    g.problem.correct(1) = Digits(b);
    g.problem.hint(1) = QStringLiteral("あといくつで１０になりますか？");
    g.problem.question = ObjectName(o) + QStringLiteral("が") + WideDigits(a) + CounterWord(o, a);
    g.rememberDraws({a, b, o});
}

void DrawPartOf(Drawing &g)
{
    const Pair d = DrawPair(g, false);
    const QString text = Digits(d.whole) + QStringLiteral(" は、 ") + Digits(d.part) + QStringLiteral(" といくつ？");
    StorePair(g, d, text, text);
}

void DrawTakeAway(Drawing &g)
{
    const Pair d = DrawPair(g, false);
    StorePair(g, d, QStringLiteral("のこりはいくつになりますか？"),
              Digits(d.whole) + QStringLiteral(" － ") + Digits(d.part) + QStringLiteral(" ＝ "));
}

void DrawHowManyMore(Drawing &g)
{
    const Pair d = DrawPair(g, true);
    const QString text = Digits(d.whole) + QStringLiteral(" は ") + Digits(d.part) + QStringLiteral(" よりいくつおおい？");
    StorePair(g, d, text, text);
}

void DrawTogether(Drawing &g)
{
    int x = 0, y = 0, o = 0;
    for (;;) {
        x = g.draw(1, 10);
        y = SecondNumber(g);
        o = g.draw(0, 8);
        if (x + y >= 10 || y == 0)
            continue;
        if (o == g.last(3) || (x == g.last(1) && y == g.last(2)))
            continue;
        if (x + y == g.last(1) + g.last(2))
            continue;
        break;
    }
    g.problem.correct(1) = Digits(x + y);
    g.problem.hint(1) = QStringLiteral("あわせるといくつになりますか？");
    g.problem.question = Digits(x) + QStringLiteral(" ＋ ") + Digits(y) + QStringLiteral(" ＝ ");
    g.storeNumbers({x, y, o});
    g.rememberDraws({x, y, o});
}

void DrawTeenParts(Drawing &g)
{
    int w = 0, part = 0, o = 0;
    for (;;) {
        w = g.draw(11, 20);
        // For 19 and 20 the product is negative or 0: its floor gives part 9 or 10.
        part = 9 - static_cast<int>(std::floor(g.next() * (19 - w)));
        o = g.draw(1, 10);
        if (w - part > 10 || part >= w)
            continue;
        if (o == g.last(3) || (w == g.last(1) && part == g.last(2)))
            continue;
        if (w - part == g.last(1) - g.last(2))
            continue;
        break;
    }
    g.problem.correct(1) = Digits(w - part);
    g.problem.hint(1) = Digits(w) + QStringLiteral(" は ") + Digits(part) + QStringLiteral(" といくつですか？");
    g.problem.question = Digits(w) + QStringLiteral(" は ") + Digits(part) + QStringLiteral(" といくつ ");
    g.storeNumbers({w, part, o});
    g.rememberDraws({w, part, o});
}
