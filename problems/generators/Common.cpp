// What every generator shares: the draw, numbers as text, the object table,
// counter words, and the table that finds a kind's generator.

// Texts put together with + are built in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "problems/generators/Generators.h"

#include "core/AppState.h"
#include "core/Services.h"
#include "problems/generators/Families.h"

#include <array>
#include <cmath>

namespace {

using Generator = void (*)(int kind);

struct KindEntry {
    int kind;
    Generator draw;
};

// A new kind only adds its line here.
const KindEntry Kinds[] = {
    {1, DrawCounting},      {2, DrawApplesOrMandarins}, {3, DrawCounting},     {4, DrawApplesOrMandarins},
    {5, DrawLargest},       {6, DrawOrderRun},          {7, DrawWhichPlace},   {8, DrawGapRow},
    {9, DrawMakeTen},       {10, DrawPartOf},           {11, DrawTogether},    {12, DrawTakeAway},
    {13, DrawHowManyMore},  {14, DrawTeenParts},        {15, DrawLargest},     {16, DrawGapRow},
    {17, DrawOrderRun},     {18, DrawOneStepStory},     {19, DrawOneStepStory}, {20, DrawOneStepStory},
    {21, DrawOneStepStory}, {22, DrawTwoStepStory},     {23, DrawLargest},     {24, DrawGapRow},
    {25, DrawOrderRun},
};

Generator FindGenerator(int kind)
{
    for (const KindEntry &entry : Kinds) {
        if (entry.kind == kind)
            return entry.draw;
    }
    return nullptr;
}

// The texts the generators put together most often, made once: a copy of a
// QString shares its characters, so a problem costs no allocation for them.
const QString &ObjectNameText(int i)
{
    static const QString names[] = {
        QStringLiteral("りんご"), QStringLiteral("みかん"), QStringLiteral("レモン"), QStringLiteral("いちご"),
        QStringLiteral("ケーキ"), QStringLiteral("ドーナツ"), QStringLiteral("アイス"), QStringLiteral("プリン"),
        QStringLiteral("バナナ"), QStringLiteral("えんぴつ"), QStringLiteral("うさぎ"), QStringLiteral("ひよこ"),
        QStringLiteral("ねこ"),
    };
    return names[i];
}

const QString &SmallNumberText(int n)
{
    static const auto numbers = [] {
        std::array<QString, 101> texts;
        for (int i = 0; i <= 100; ++i)
            texts[i] = QString::number(i);
        return texts;
    }();
    return numbers[n];
}

// The sound of a counter changes with the last digit: 1, 6, 8, 10 take the
// p-sound, 3 the b-sound; zero itself keeps the plain form.
QString SoundedCounter(int n, const QString &plain, const QString &p, const QString &b)
{
    if (n == 0)
        return plain;
    switch (std::abs(n % 10)) {
    case 0:
    case 1:
    case 6:
    case 8:
        return p;
    case 3:
        return b;
    default:
        return plain;
    }
}

}  // namespace

bool HasGenerator(int kind)
{
    return FindGenerator(kind) != nullptr;
}

bool DrawProblem(int kind)
{
    const Generator draw = FindGenerator(kind);
    // The slot tables hold problems 1..10 only; anything else would write past them.
    const int n = App().ProblemNo;
    if (!draw || n < 1 || n > 10)
        return false;
    draw(kind);
    return true;
}

int Draw(int k, int m)
{
    const double r = Services::random().next();
    return static_cast<int>(std::floor(r * (m - k + 1))) + k;
}

QString Digits(int n)
{
    return n >= 0 && n <= 100 ? SmallNumberText(n) : QString::number(n);
}

QString WideDigits(int n)
{
    QString text = Digits(n);
    for (QChar &c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(0xFF10 + (c.unicode() - '0'));
    }
    return text;
}

QString ObjectName(int i)
{
    if (i < 0 || i > 12)
        return {};
    return ObjectNameText(i);
}

QString CounterWord(int i, int n)
{
    if (i >= 0 && i <= 7)
        return QStringLiteral("こ");
    if (i == 8 || i == 9)
        return SoundedCounter(n, QStringLiteral("ほん"), QStringLiteral("ぽん"), QStringLiteral("ぼん"));
    if (i == 10 || i == 11)
        return QStringLiteral("わ");
    if (i == 12)
        return SoundedCounter(n, QStringLiteral("ひき"), QStringLiteral("ぴき"), QStringLiteral("びき"));
    return {};
}

void StoreNumbers(std::initializer_list<int> values)
{
    AppState &app = App();
    int i = 1;
    for (int v : values)
        app.SlotNumbers[i++][app.ProblemNo] = qint16(v);
}

void RememberDraws(std::initializer_list<int> values)
{
    AppState &app = App();
    qint16 *const last[] = {&app.LastDraw1, &app.LastDraw2, &app.LastDraw3, &app.LastDraw4, &app.LastDraw5};
    int i = 0;
    for (int v : values)
        *last[i++] = qint16(v);
}
