/*
 * Lays out a row of rising or falling numbers as text with two of them blanked, and copies that
 * text and the two missing numbers into a problem.
 */
#include "study/generators/GapRow.h"

#include "study/generators/Generators.h"
#include "study/Problem.h"

GapRowTexts GapRow(int count, int firstGap, int secondGap, int direction, int start)
{
    GapRowTexts row;
    row.numbers.reserve(qMax(0, count));
    row.question.reserve(qMax(0, count) * 5);  // up to three digits and two spaces a cell
    for (int k = 1; k <= count; ++k) {
        const int v = direction == 0 ? start + (k - 1) : start - (k - 1);
        row.numbers.append(v);
        const QString digits = Digits(v);
        // The first gap is tested first, so two gaps at one cell would leave correct2 empty. Five
        // cells rising from 5 with gaps 2 and 4 give correct1 6 and correct2 8.
        if (k == firstGap || k == secondGap) {
            (k == firstGap ? row.correct1 : row.correct2) = digits;
            row.question += QStringView(u"□  ");
        } else {
            row.question += digits;
            row.question += QLatin1String("  ");
        }
    }
    return row;
}

GapRowTexts WriteGapRow(Problem &problem)
{
    const GapRowTexts row = GapRow(problem.number(1), problem.number(2), problem.number(3), problem.number(4),
                                   problem.number(5));
    problem.question = row.question;
    problem.correct(1) = row.correct1;
    problem.correct(2) = row.correct2;
    return row;
}
