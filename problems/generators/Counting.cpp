// Counting and comparing: kinds 1, 3 (how many), 2, 4 (apples or mandarins)
// and 5, 15, 23 (the largest of three numbers).

// Texts put together with + are built in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "problems/generators/Families.h"
#include "problems/generators/Generators.h"

#include "core/AppState.h"

#include <algorithm>

void DrawCounting(int kind)
{
    AppState &app = App();
    const int most = kind == 1 ? 10 : 5;
    int n = 0;
    int o = 0;
    // Two problems in a row never show the same number nor the same object.
    do {
        n = Draw(1, most);
        o = Draw(1, 5);
    } while (n == app.LastDraw1 || o == app.LastDraw2);

    const int p = app.ProblemNo;
    app.SlotNumbers[1][p] = qint16(n);
    app.SlotNumbers[2][p] = qint16(o);
    app.SlotCorrect[1][p] = Digits(n);
    app.SlotQuestion[p] = ObjectName(o - 1) + QStringLiteral("が") + WideDigits(n) + QStringLiteral("こ");
    app.SlotHint[1][p] = kind == 1 ? QStringLiteral("いくつあるかな？　かぞえてみよう！")
                                   : QStringLiteral("５までのかずをかぞえましょう");
    app.LastDraw1 = qint16(n);
    app.LastDraw2 = qint16(o);
}

void DrawApplesOrMandarins(int kind)
{
    AppState &app = App();
    const int most = kind == 2 ? 5 : 10;
    int a = 0;
    int m = 0;
    // Equal groups would leave no answer; only the very same pair is refused
    // after the previous problem, one number may repeat.
    do {
        a = Draw(1, most);
        m = Draw(1, most);
    } while (a == m || (a == app.LastDraw1 && m == app.LastDraw2));

    const int p = app.ProblemNo;
    app.SlotNumbers[1][p] = qint16(a);
    app.SlotNumbers[2][p] = qint16(m);
    app.SlotCorrect[1][p] = a > m ? QStringLiteral("りんご") : QStringLiteral("みかん");
    app.SlotQuestion[p] = QStringLiteral("りんごが") + WideDigits(a) + QStringLiteral("こ、 みかんが")
                          + WideDigits(m) + QStringLiteral("こ");
    app.SlotHint[1][p] = QStringLiteral("りんごとみかん、どっちがおおい？");
    app.LastDraw1 = qint16(a);
    app.LastDraw2 = qint16(m);
}

void DrawLargest(int kind)
{
    AppState &app = App();
    const int most = kind == 5 ? 10 : kind == 15 ? 20 : 100;
    int x = 0;
    int y = 0;
    int z = 0;
    do {
        x = Draw(1, most);
        y = Draw(1, most);
        z = Draw(1, most);
    } while (x == y || y == z || x == z
             || (x == app.LastDraw1 && y == app.LastDraw2 && z == app.LastDraw3));

    const int p = app.ProblemNo;
    app.SlotNumbers[1][p] = qint16(x);
    app.SlotNumbers[2][p] = qint16(y);
    app.SlotNumbers[3][p] = qint16(z);
    app.SlotCorrect[1][p] = Digits(std::max({x, y, z}));
    const QString comma = QStringLiteral(" , ");
    app.SlotQuestion[p] = Digits(x) + comma + Digits(y) + comma + Digits(z);
    app.SlotHint[1][p] = QStringLiteral("どのかずがいちばんおおきいかな？");
    app.LastDraw1 = qint16(x);
    app.LastDraw2 = qint16(y);
    app.LastDraw3 = qint16(z);
}
