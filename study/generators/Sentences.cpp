// The story pieces of the expression kinds.

// Texts put together with + are built in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "study/generators/Sentences.h"

#include "study/generators/Drawing.h"
#include "study/generators/Generators.h"

namespace {

bool IsThing(int i) { return i >= 0 && i <= 8; }
bool IsThingOrPencil(int i) { return i >= 0 && i <= 9; }

// Both pointers refer to string literals, which last as long as the program, so a Phrases can be
// copied and returned freely.
struct Phrases {
    const char16_t *first;
    const char16_t *second;
};

// The two phrases of a two-step story, by pattern and the object's class;
// q (0..3) or h (0..1) is drawn only where the row needs it.
Phrases ChoosePhrases(Drawing &g, int pattern, int i)
{
    if (pattern == 0) {
        if (IsThingOrPencil(i)) {
            static const Phrases rows[] = {{u"かい、さらに", u"かうとぜんぶで"},
                                           {u"かい、さらに", u"もらうとぜんぶで"},
                                           {u"もらい、さらに", u"かうとぜんぶで"},
                                           {u"もらい、さらに", u"もらうとぜんぶで"}};
            // The drawn value is the row index, so the range must change together with the number
            // of rows.
            return rows[g.draw(0, 3)];
        }
        return g.draw(0, 1) == 1 ? Phrases{u"きたあと、さらに", u"くるとぜんぶで"}
                               : Phrases{u"やってきて、さらに", u"くるとぜんぶで"};
    }
    if (pattern == 1) {
        if (IsThing(i)) {
            static const Phrases rows[] = {{u"かい、そのなかから", u"ひとにあげるとぜんぶで"},
                                           {u"かい、そのあと", u"たべるとぜんぶで"},
                                           {u"もらい、そのなかから", u"ひとにあげるとぜんぶで"},
                                           {u"もらい、そのあと", u"たべるとぜんぶで"}};
            return rows[g.draw(0, 3)];
        }
        // The pencil is never eaten: only the way it was got varies, and the second phrase stays
        // the same.
        if (i == 9)
            return g.draw(0, 1) == 1 ? Phrases{u"もらい、そのあと", u"ひとにあげるとぜんぶで"}
                                   : Phrases{u"かい、そのあと", u"ひとにあげるとぜんぶで"};
        return g.draw(0, 1) == 1 ? Phrases{u"きたあと、", u"かえるとぜんぶで"}
                               : Phrases{u"やってきて、そのあと", u"いなくなるとぜんぶで"};
    }
    if (pattern == 2) {
        if (IsThing(i)) {
            static const Phrases rows[] = {{u"たべ、そのあと", u"もらうとぜんぶで"},
                                           {u"たべ、そのあと", u"かうとぜんぶで"},
                                           {u"ひとにあげ、そのあと", u"もらうとぜんぶで"},
                                           {u"ひとにあげ、そのあと", u"かうとぜんぶで"}};
            return rows[g.draw(0, 3)];
        }
        if (i == 9)
            return g.draw(0, 1) == 1 ? Phrases{u"ひとにあげ、そのあと", u"もらうとぜんぶで"}
                                   : Phrases{u"ひとにあげ、そのあと", u"かうとぜんぶで"};
        // Animals come and go instead of being bought or given; the two choices differ in both
        // phrases.
        return g.draw(0, 1) == 1 ? Phrases{u"かえり、そのあと", u"くるとぜんぶで"}
                               : Phrases{u"いなくなり、そのあと", u"やってくるとぜんぶで"};
    }
    if (pattern == 3) {
        if (IsThing(i)) {
            static const Phrases rows[] = {{u"たべ、さらに", u"たべるとぜんぶで"},
                                           {u"たべ、そのあと", u"ひとにあげるとぜんぶで"},
                                           {u"ひとにあげ、そのあと", u"たべるとぜんぶで"},
                                           {u"ひとにあげ、さらに", u"あげるとぜんぶで"}};
            return rows[g.draw(0, 3)];
        }
        // The one case of patterns 0..3 with a single wording. It takes no draw, so how many draws
        // a story uses depends on its object.
        if (i == 9)
            return {u"ひとにあげ、さらに", u"あげるとぜんぶで"};
        return g.draw(0, 1) == 1 ? Phrases{u"かえり、さらに", u"かえるとぜんぶで"}
                               : Phrases{u"いなくなり、さらに", u"いなくなるとぜんぶで"};
    }
    // A pattern outside 0..3 draws nothing and gives empty phrases; TwoStepSentence then joins the
    // numbers without verbs.
    return {u"", u""};
}

}  // namespace

QString ThereIsEnding(int i)
{
    return IsThingOrPencil(i) ? QStringLiteral(" あります。") : QStringLiteral(" います。");
}

// For animals v is ignored. For things and the pencil 0 is receiving, 1 is buying, and another v
// gives an empty verb.
QString GainVerb(int i, int v)
{
    if (!IsThingOrPencil(i))
        return QStringLiteral("くると");
    return v == 0 ? QStringLiteral("もらうと") : v == 1 ? QStringLiteral("かうと") : QString();
}

// Only things have a choice by v, giving away or eating; another v gives them an empty verb. The
// pencil and the animals ignore v.
QString LossVerb(int i, int v)
{
    if (IsThing(i))
        return v == 0 ? QStringLiteral("あげると") : v == 1 ? QStringLiteral("たべると") : QString();
    return i == 9 ? QStringLiteral("あげると") : QStringLiteral("かえると");
}

QString HowManyQuestion(int i)
{
    if (i >= 0 && i <= 7)
        return QStringLiteral("いくつになりますか？");
    // Object 8 is eaten and bought like 0..7 but is counted with the pencil's word, so these
    // groups do not follow IsThing. An index outside 0..12 gets an empty question.
    if (i == 8 || i == 9)
        return QStringLiteral("なんぼんになりますか？");
    if (i == 10 || i == 11)
        return QStringLiteral("なんわになりますか？");
    if (i == 12)
        return QStringLiteral("なんびきになりますか？");
    return {};
}

// The verb comes ready made, as from GainVerb or LossVerb. The counter word is asked for once per
// number, because CounterWord takes the number as well as the object.
QString OneStepSentence(int i, int a, int b, const QString &verb)
{
    return ObjectName(i) + QStringLiteral(" が ") + Digits(a) + CounterWord(i, a) + ThereIsEnding(i) + Digits(b)
           + CounterWord(i, b) + QStringLiteral(" ") + verb + HowManyQuestion(i);
}

QString OpeningSentence(Drawing &g, int n, int i)
{
    // The type is written out on purpose to join the text here: with the string builder on, auto
    // would keep an unjoined expression that can refer to temporaries.
    const QString count = Digits(n) + CounterWord(i, n);
    if (!IsThingOrPencil(i))
        return ObjectName(i) + QStringLiteral(" が ") + count + QStringLiteral(" いました。");
    // Only things and the pencil reach this draw, between being there and being owned; the
    // animals' opening has one wording.
    if (g.draw(0, 1) == 0)
        return ObjectName(i) + QStringLiteral(" が ") + count + QStringLiteral(" ありました。");
    return ObjectName(i) + QStringLiteral(" を ") + count + QStringLiteral(" もっていました。");
}

// The object is not named here, so the text needs OpeningSentence before it. Pattern 1 with object
// 0 and draw 3 says that a are received and b then eaten, and ends with いくつになりますか？
QString TwoStepSentence(Drawing &g, int pattern, int a, int b, int i)
{
    const Phrases p = ChoosePhrases(g, pattern, i);
    // QStringView makes the bare char16_t pointers something that + can join with a QString.
    return Digits(a) + CounterWord(i, a) + QStringView(p.first) + Digits(b) + CounterWord(i, b)
           + QStringView(p.second) + HowManyQuestion(i);
}
