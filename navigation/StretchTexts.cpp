/*
 * Looks up the caption for a spot on the island map in a fixed table, with no state of its own.
 * The flag in the result picks the label and the text carries its own line breaks, so a caller has
 * only to write it. The `after` argument matters just at 5, 9, 13, 17 and 21, where a landmark is
 * reached and the child is told what to ride next.
 */
#include "navigation/StretchTexts.h"

StretchText StretchTextFor(int spot, bool after)
{
    // The first stretch writes a half-width comma after まで, the others a full-width one.
    switch (spot) {
    // The number left counts to the next landmark: spot 1 says four because the cake shop is at
    // spot 5, and spot 6 says three because the amusement park is at 9.
    case 1: return {false, QStringLiteral("ケーキやさんまで,\nあと４つ")};
    case 2: return {false, QStringLiteral("ケーキやさんまで,\nあと３つ")};
    case 3: return {false, QStringLiteral("ケーキやさんまで,\nあと２つ")};
    case 4: return {false, QStringLiteral("つぎは、ケーキやさんだ")};
    case 5:
        return {false, after ? QStringLiteral("ケーキやさんについたので\nいかだにのろう")
                             : QStringLiteral("つぎは、ゆうえんちをめざそう")};
    case 6: return {false, QStringLiteral("ゆうえんちまで、\nあと３つ")};
    case 7: return {false, QStringLiteral("ゆうえんちまで、\nあと２つ")};
    case 8: return {false, QStringLiteral("つぎは、ゆうえんちだ")};
    case 9:
        return {false, after ? QStringLiteral("ゆうえんちについたので\nカヌーにのりかえよう")
                             : QStringLiteral("つぎは、とうだいをめざそう")};
    case 10: return {false, QStringLiteral("とうだいまで、\nあと３つ")};
    case 11: return {false, QStringLiteral("とうだいまで、\nあと２つ")};
    case 12: return {false, QStringLiteral("つぎは、とうだいだ")};
    case 13:
        return {false, after ? QStringLiteral("とうだいについたので\nヨットにのりかえよう")
                             : QStringLiteral("つぎは、はしをめざそう")};
    case 14: return {false, QStringLiteral("はしまで、\nあと３つ")};
    case 15: return {true, QStringLiteral("はしまで、あと２つ")};
    case 16: return {true, QStringLiteral("つぎは、はしだ")};
    case 17:
        // The label depends on the visit here as well as the text, so each branch builds the whole
        // result.
        return after ? StretchText{false, QStringLiteral("はしについたので\nモーターボートに\nのりかえよう")}
                     : StretchText{true, QStringLiteral("つぎは、きをめざそう")};
    // The leading line break leaves the first row empty, so the words begin one row lower.
    case 18: return {false, QStringLiteral("\nきのところまで、\nあと３つ")};
    case 19: return {false, QStringLiteral("きのところまで、\nあと２つ")};
    case 20: return {false, QStringLiteral("つぎは、きのところだ")};
    case 21:
        return {false, after ? QStringLiteral("きのところについたので\nおおきなふねに\nのりかえよう")
                             : QStringLiteral("つぎは、ゴールをめざそう")};
    case 22: return {false, QStringLiteral("ゴールまで、あと３つ")};
    case 23: return {false, QStringLiteral("ゴールまで、あと２つ")};
    case 24: return {false, QStringLiteral("つぎは、ゴールだ")};
    // Spot 0 and numbers outside 1..24 give an empty text. The map then touches no label, which
    // keeps the start caption it has just put in lblNext3.
    default: return {};
    }
}
