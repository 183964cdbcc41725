#pragma once
// The row of numbers with two gaps of kinds 8, 16 and 24, as text. The screen
// lays the row out from it, and the sampler and the tests read the same texts
// without a screen.
#include <QList>
#include <QString>

struct GapRowTexts {
    QList<int> numbers;  // v(1)..v(N), the numbers the cells show
    QString question;    // e.g. "5  □  7  □  9  "
    QString correct1;    // the number under the first gap
    QString correct2;    // the number under the second gap
};

// count cells; gaps at positions firstGap and secondGap (1-based); the numbers
// rise from start when direction is 0 and fall otherwise.
GapRowTexts GapRow(int count, int firstGap, int secondGap, int direction, int start);

// The gap row of problem n from its SlotNumbers(1..5, n), written into
// SlotQuestion(n) and SlotCorrect(1..2, n) as the layout does.
GapRowTexts WriteGapRowSlot(int n);
