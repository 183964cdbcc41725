// Counting and comparing: how many, apples or mandarins, and the largest of
// three numbers.

// Texts put together with + are built in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "study/generators/Families.h"
#include "study/generators/Generators.h"


#include <algorithm>

void DrawCounting(Drawing &g, int most, QStringView hint)
{
    int n = 0;
    int o = 0;
    // Two problems in a row never show the same number nor the same object.
    do {
        n = g.draw(1, most);
        o = g.draw(1, 5);
    } while (n == g.last(1) || o == g.last(2));

    g.problem.number(1) = qint16(n);
    g.problem.number(2) = qint16(o);
    g.problem.correct(1) = Digits(n);
    g.problem.question = ObjectName(o - 1) + QStringLiteral("が") + WideDigits(n) + QStringLiteral("こ");
    g.problem.hint(1) = hint.toString();
    g.draws[0] = qint16(n);
    g.draws[1] = qint16(o);
}

void DrawApplesOrMandarins(Drawing &g, int most)
{
    int a = 0;
    int m = 0;
    // Equal groups would leave no answer; only the very same pair is refused
    // after the previous problem, one number may repeat.
    do {
        a = g.draw(1, most);
        m = g.draw(1, most);
    } while (a == m || (a == g.last(1) && m == g.last(2)));

    g.problem.number(1) = qint16(a);
    g.problem.number(2) = qint16(m);
    g.problem.correct(1) = a > m ? QStringLiteral("りんご") : QStringLiteral("みかん");
    g.problem.question = QStringLiteral("りんごが") + WideDigits(a) + QStringLiteral("こ、 みかんが")
                          + WideDigits(m) + QStringLiteral("こ");
    g.problem.hint(1) = QStringLiteral("りんごとみかん、どっちがおおい？");
    g.draws[0] = qint16(a);
    g.draws[1] = qint16(m);
}

void DrawLargest(Drawing &g, int most)
{
    int x = 0;
    int y = 0;
    int z = 0;
    do {
        x = g.draw(1, most);
        y = g.draw(1, most);
        z = g.draw(1, most);
    } while (x == y || y == z || x == z
             || (x == g.last(1) && y == g.last(2) && z == g.last(3)));

    g.problem.number(1) = qint16(x);
    g.problem.number(2) = qint16(y);
    g.problem.number(3) = qint16(z);
    g.problem.correct(1) = Digits(std::max({x, y, z}));
    const QString comma = QStringLiteral(" , ");
    g.problem.question = Digits(x) + comma + Digits(y) + comma + Digits(z);
    g.problem.hint(1) = QStringLiteral("どのかずがいちばんおおきいかな？");
    g.draws[0] = qint16(x);
    g.draws[1] = qint16(y);
    g.draws[2] = qint16(z);
}
