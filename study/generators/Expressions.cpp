// Building expressions: one-step stories of addition and subtraction, and
// three-number stories of two steps.

// Texts put together with + are built in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "study/generators/Families.h"
#include "study/generators/Generators.h"
#include "study/generators/Sentences.h"


#include <cmath>

namespace {

int FloorOf(double value)
{
    return static_cast<int>(std::floor(value));
}

// x and y of one attempt of a one-step story, before the object and verb.
void DrawOperands(Drawing &g, StoryStep step, int &x, int &y)
{
    if (step == StoryStep::AddWithinTen || step == StoryStep::SubtractWithinTen) {
        x = g.draw(1, 10);
        y = g.draw(1, 10);
    } else if (step == StoryStep::AddCarrying) {
        x = g.draw(2, 10);
        // y runs from 10 - x to 9, and the lowest value, which makes exactly 10, is drawn again.
        // For x = 7 that is 3..9 with 3 refused, so the sums are 11..16.
        do
            y = FloorOf(g.next() * x) + (10 - x);
        while (x + y <= 10);
    } else {
        // 19 leaves a difference of 10 and is drawn again with its part.
        do {
            x = g.draw(11, 19);
            // For x = 13 the floor is 0..5, so y is 4..9 and the difference 4..9: y always exceeds
            // the ones digit of x, except at 19.
            y = 9 - FloorOf(g.next() * (19 - x));
        } while (!(x - y < 10 && y < x));
    }
}

// Refuses a result equal to the one the remembered draws 1 and 2 give under the same operation,
// besides operands outside the step's range.
bool OperandsRefused(const Drawing &g, StoryStep step, int x, int y)
{
    switch (step) {
    case StoryStep::AddWithinTen:
        return x + y > 10 || x + y == g.last(1) + g.last(2);
    case StoryStep::SubtractWithinTen:
        return y >= x || x - y == g.last(1) - g.last(2);
    case StoryStep::AddCarrying:
        // DrawOperands can give x = 10; refusing it here keeps both numbers to one digit.
        return x == 10 || x + y == g.last(1) + g.last(2);
    case StoryStep::SubtractBorrowing:
        break;
    }
    return x - y == g.last(1) - g.last(2);
}

}  // namespace

void DrawOneStepStory(Drawing &g, StoryStep step)
{
    int x = 0, y = 0, i = 0, v = 0;
    // A refusal draws all four values afresh. The object may not repeat from the problem before,
    // but the verb may.
    for (;;) {
        DrawOperands(g, step, x, y);
        i = g.draw(0, 12);
        v = g.draw(0, 1);
        if (i == g.last(3) || (x == g.last(1) && y == g.last(2)))
            continue;
        if (OperandsRefused(g, step, x, y))
            continue;
        break;
    }
    const bool adding = step == StoryStep::AddWithinTen || step == StoryStep::AddCarrying;
    g.problem.correct(1) = Digits(x) + (adding ? QStringLiteral("+") : QStringLiteral("-")) + Digits(y)
                            + QStringLiteral("=") + Digits(adding ? x + y : x - y);
    g.storeNumbers({x, y, i, v});
    g.rememberDraws({x, y, i, v});
    g.problem.question = OneStepSentence(i, x, y, adding ? GainVerb(i, v) : LossVerb(i, v));
    g.problem.hint(1) = g.problem.question;
}

void DrawTwoStepStory(Drawing &g)
{
    const int pattern = g.draw(0, 3);
    const bool addFirst = pattern <= 1;
    int a = 0, b = 0, c = 0, i = 0;
    for (;;) {
        // The first step always lands on 10: 3 + 7 when adding, 14 - 4 when subtracting. The
        // result is therefore 10 + c or 10 - c, from 0 to 20.
        a = addFirst ? g.draw(1, 9) : g.draw(10, 19);
        b = addFirst ? 10 - a : a - 10;
        c = addFirst ? g.draw(1, 10) : g.draw(1, 9);
        i = g.draw(0, 12);
        // The object is the fourth draw here, not the third as in one-step stories. When
        // subtracting first, a = 10 would leave b = 0, a step that takes nothing away.
        if (i == g.last(4) || (!addFirst && a == 10) || (a == g.last(1) && c == g.last(3)))
            continue;
        break;
    }
    // Patterns 0 to 3 are ++, +-, -+ and --. Pattern 2 with a = 14 and c = 3 gives 14-4+3=13.
    const bool addSecond = pattern == 0 || pattern == 2;
    const int result = (addFirst ? a + b : a - b) + (addSecond ? c : -c);
    auto sign = [](bool add) { return add ? QStringLiteral("+") : QStringLiteral("-"); };

    g.problem.correct(1) = Digits(a) + sign(addFirst) + Digits(b) + sign(addSecond) + Digits(c)
                            + QStringLiteral("=") + Digits(result);
    // The opening's draw comes before the continuation's.
    g.problem.hint(1) = OpeningSentence(g, a, i);
    g.problem.hint(2) = TwoStepSentence(g, pattern, b, c, i);
    g.problem.question = g.problem.hint(1) + g.problem.hint(2);
    g.storeNumbers({a, b, c, i});
    g.rememberDraws({a, b, c, i});
}
