#pragma once
// The row of numbers with two gaps, as text. The generator writes it into the
// problem and the screen lays the row out from it.
#include <QList>
#include <QString>

struct Problem;

struct GapRowTexts {
    QList<int> numbers;  // v(1)..v(N), the numbers the cells show
    QString question;    // e.g. "5  □  7  □  9  "
    QString correct1;    // the number under the first gap
    QString correct2;    // the number under the second gap
};

// count cells; gaps at positions firstGap and secondGap (1-based); the numbers
// rise from start when direction is 0 and fall otherwise.
GapRowTexts GapRow(int count, int firstGap, int secondGap, int direction, int start);

// The gap row of a problem from its numbers 1..5 (count, gaps, direction,
// start), written into its question and right answer.
GapRowTexts WriteGapRow(Problem &problem);
