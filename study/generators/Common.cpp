// What every generator shares: the draw, numbers as text, the object table
// and counter words.

// Texts put together with + are built in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "study/generators/Generators.h"

#include "core/Services.h"
#include "study/generators/Drawing.h"

#include <array>
#include <cmath>

namespace {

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

Drawing::Drawing(RandomSource &random, int position, const Draws &previous)
    : draws(previous), random_(random), position_(position), previous_(previous)
{
}

int Drawing::draw(int k, int m)
{
    const double r = random_.next();
    return static_cast<int>(std::floor(r * (m - k + 1))) + k;
}

double Drawing::next()
{
    return random_.next();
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

void Drawing::storeNumbers(std::initializer_list<int> values)
{
    int i = 1;
    for (int v : values)
        problem.number(i++) = qint16(v);
}

void Drawing::rememberDraws(std::initializer_list<int> values)
{
    std::size_t i = 0;
    for (int v : values)
        draws[i++] = qint16(v);
}
