/*
 * Builds a counting row with two blanks as numbers, question text and hidden answers; the slot
 * version takes its inputs from the shared application state and stores the texts back there.
 */
#include "problems/GapRow.h"

#include "core/AppState.h"
#include "problems/generators/Generators.h"

GapRowTexts GapRow(int count, int firstGap, int secondGap, int direction, int start)
{
    GapRowTexts row;
    row.numbers.reserve(qMax(0, count));
    row.question.reserve(qMax(0, count) * 5);  // up to three digits and two spaces a cell
    for (int k = 1; k <= count; ++k) {
        // Start 9, falling, three cells gives 9, 8, 7.
        const int v = direction == 0 ? start + (k - 1) : start - (k - 1);
        row.numbers.append(v);
        const QString digits = Digits(v);
        // A gap's number still goes into `numbers`; only the question hides it. If both gaps name
        // one position, the first takes it and correct2 stays empty.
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

GapRowTexts WriteGapRowSlot(int n)
{
    AppState &app = App();
    if (n < 1 || n > 10)
        return {};
    const GapRowTexts row = GapRow(app.SlotNumbers[1][n], app.SlotNumbers[2][n], app.SlotNumbers[3][n],
                                   app.SlotNumbers[4][n], app.SlotNumbers[5][n]);
    app.SlotQuestion[n] = row.question;
    app.SlotCorrect[1][n] = row.correct1;
    app.SlotCorrect[2][n] = row.correct2;
    return row;
}
