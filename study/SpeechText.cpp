#include "study/SpeechText.h"

#include "study/Kinds.h"

#include <QStringList>

#include <array>

namespace {

const std::array<const char16_t *, 10> Ones = {u"ぜろ", u"いち", u"に", u"さん", u"よん",
                                                u"ご",   u"ろく", u"なな", u"はち", u"きゅう"};

// A whole number as it is said: 14 じゅうよん, 300 さんびゃく. Beyond 999 digit by digit.
QString NumberKana(int n)
{
    if (n < 10)
        return QString::fromUtf16(Ones[std::size_t(n)]);
    if (n > 999) {
        QString digits;
        for (QChar c : QString::number(n))
            digits += QString::fromUtf16(Ones[std::size_t(c.unicode() - '0')]);
        return digits;
    }
    QString text;
    if (const int hundreds = n / 100; hundreds > 0) {
        static const std::array<const char16_t *, 10> Hundreds = {
            u"", u"ひゃく", u"にひゃく", u"さんびゃく", u"よんひゃく", u"ごひゃく", u"ろっぴゃく", u"ななひゃく",
            u"はっぴゃく", u"きゅうひゃく"};
        text += QString::fromUtf16(Hundreds[std::size_t(hundreds)]);
    }
    if (const int tens = n / 10 % 10; tens > 0)
        text += (tens == 1 ? QString() : QString::fromUtf16(Ones[std::size_t(tens)])) + QStringLiteral("じゅう");
    if (const int ones = n % 10; ones > 0)
        text += QString::fromUtf16(Ones[std::size_t(ones)]);
    return text;
}

// The number's last sound doubled before a counter that starts with k or p:
// いっこ, ろっぽん, はっぴき, じゅっこ, ひゃっこ.
QString Doubled(const QString &kana)
{
    static const std::array<std::pair<const char16_t *, const char16_t *>, 5> Ends = {
        {{u"いち", u"いっ"}, {u"ろく", u"ろっ"}, {u"はち", u"はっ"}, {u"じゅう", u"じゅっ"}, {u"ひゃく", u"ひゃっ"}}};
    for (const auto &[plain, doubled] : Ends) {
        const QString end = QString::fromUtf16(plain);
        if (kana.endsWith(end))
            return kana.left(kana.size() - end.size()) + QString::fromUtf16(doubled);
    }
    return kana;
}

// A number with the counter written after it, said together; `used` is how
// many characters of the counter it took (they are replaced by the reading).
QString CountedKana(int n, QStringView after, int *used)
{
    const QString kana = NumberKana(n);
    *used = 0;
    auto starts = [&](const char16_t *word) { return after.startsWith(QStringView(word)); };
    if (starts(u"つ") && n >= 1 && n <= 10) {
        static const std::array<const char16_t *, 11> Native = {u"",   u"ひとつ", u"ふたつ", u"みっつ",  u"よっつ", u"いつつ",
                                                                u"むっつ", u"ななつ", u"やっつ", u"ここのつ", u"とお"};
        *used = 1;
        return QString::fromUtf16(Native[std::size_t(n)]);
    }
    const bool doubles = n % 10 == 1 || n % 10 == 6 || n % 10 == 8 || (n > 0 && n % 10 == 0);
    const bool third = n % 10 == 3;
    if (starts(u"こ")) {
        *used = 1;
        return (doubles ? Doubled(kana) : kana) + QStringLiteral("こ");
    }
    // The long counters in any of their written sounds; the number decides the sound.
    struct Counter {
        const char16_t *forms[3];
        const char16_t *plain, *p, *b;
    };
    static const Counter Counters[] = {{{u"ほん", u"ぽん", u"ぼん"}, u"ほん", u"ぽん", u"ぼん"},
                                       {{u"ひき", u"ぴき", u"びき"}, u"ひき", u"ぴき", u"びき"}};
    for (const Counter &counter : Counters) {
        for (const char16_t *form : counter.forms) {
            if (!starts(form))
                continue;
            *used = 2;
            if (n != 0 && doubles)
                return Doubled(kana) + QString::fromUtf16(counter.p);
            return kana + QString::fromUtf16(n != 0 && third ? counter.b : counter.plain);
        }
    }
    return kana;  // まい, わ, ばんめ and the rest follow the plain number
}

bool IsSeparator(QChar c)
{
    return c.isSpace() || c == u'、' || c == u'，' || c == u',' || c == u'？' || c == u'！' || c == u'。';
}

int DigitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'０' && c <= u'９')
        return c.unicode() - u'０';
    return -1;
}

// は is the particle where a word ends after it, or after the words that take
// it without a space in the problems' texts (ここには, のこりは).
bool IsParticle(const QString &text, qsizetype i)
{
    if (i + 1 >= text.size() || IsSeparator(text[i + 1]))
        return i > 0;
    const QStringView before = QStringView(text).left(i);
    return before.endsWith(u"ここに") || before.endsWith(u"のこり");
}

void AddWord(QString &out, const QString &word)
{
    if (!out.isEmpty() && !out.back().isSpace())
        out += QLatin1Char(' ');
    out += word + QLatin1Char(' ');
}

}  // namespace

QString SpeechText(const QString &text)
{
    QString out;
    QString afterNumber;  // what ＞ and ＜ put after the number that follows them
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (DigitValue(c) >= 0) {
            int n = 0;
            int digits = 0;
            for (; i < text.size() && DigitValue(text[i]) >= 0; ++i, ++digits)
                n = digits < 6 ? n * 10 + DigitValue(text[i]) : n;
            int used = 0;
            out += CountedKana(n, QStringView(text).mid(i), &used);
            i += used - 1;
            if (!afterNumber.isEmpty()) {
                AddWord(out, afterNumber);
                afterNumber.clear();
            }
            continue;
        }
        switch (c.unicode()) {
        case u'＋':
        case u'+':
            AddWord(out, QStringLiteral("たす"));
            break;
        case u'－':
        case u'-':
        case u'−':
            AddWord(out, QStringLiteral("ひく"));
            break;
        case u'＝':
        case u'=':
            AddWord(out, QStringLiteral("わ"));
            break;
        case u'＞':
        case u'>':
            AddWord(out, QStringLiteral("わ"));
            afterNumber = QStringLiteral("より おおきい");
            break;
        case u'＜':
        case u'<':
            AddWord(out, QStringLiteral("わ"));
            afterNumber = QStringLiteral("より ちいさい");
            break;
        case u'□':
            AddWord(out, QStringLiteral("なに"));
            break;
        case u'○':
            AddWord(out, QStringLiteral("まる"));
            break;
        case u'→':
            AddWord(out, QStringLiteral("みぎ"));
            break;
        case u'←':
            AddWord(out, QStringLiteral("ひだり"));
            break;
        case u'手':
            out += QStringLiteral("て");
            break;
        case u',':
        case u'，':
            out += QStringLiteral("、");
            break;
        case u'は':
            out += IsParticle(text, i) ? QStringLiteral("わ") : QStringLiteral("は");
            break;
        default:
            if (c.isSpace()) {
                if (!out.isEmpty() && !out.back().isSpace())
                    out += QLatin1Char(' ');
            } else {
                out += c;
            }
        }
    }
    if (!afterNumber.isEmpty())
        AddWord(out, afterNumber);
    // One space between words, none at the ends or before a mark.
    QString tidy;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i].isSpace() && (tidy.isEmpty() || i + 1 == out.size() || out[i + 1].isSpace()
                                 || IsSeparator(out[i + 1])))
            continue;
        tidy += out[i];
    }
    return tidy;
}

QString ProblemSpeech(const Problem &problem)
{
    const KindTraits &traits = Traits(problem.kind);
    QStringList parts;
    for (int i = 1; i <= 2; ++i) {
        if (!problem.hint(i).isEmpty())
            parts.append(problem.hint(i));
    }
    // The question shown as numbers and signs; elsewhere it is the hint itself
    // or the count of the pictures, which is the answer.
    const bool shown = traits.group == KindGroup::NumberButtons || traits.group == KindGroup::GapBoxes
                       || traits.words == GroupWords::Together || traits.words == GroupWords::TakeAway;
    if (shown && !problem.question.isEmpty() && !parts.contains(problem.question))
        parts.append(problem.question);
    QString text;
    for (const QString &part : parts) {
        const QString spoken = SpeechText(part);
        if (spoken.isEmpty())
            continue;
        if (!text.isEmpty())
            text += IsSeparator(text.back()) ? QStringLiteral(" ") : QStringLiteral("。 ");
        text += spoken;
    }
    return text;
}
