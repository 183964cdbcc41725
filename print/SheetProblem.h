#pragma once
// One problem on paper, laid out as the problem screen lays it out: the
// pictures PicturesOf gives, in the same groups, rows and columns at the
// paper's size; the same words between them, the numbers and gaps of a row.
// The screen's answer label becomes a box to write in, and its buttons
// pictures or numbers to circle.
#include "print/SheetLayout.h"

struct ProblemOnPaper {
    QList<SheetItem> items;  // from the problem's top left
    qreal height = 0;
};

// `withHint`: the problem shows its own instruction (the sheet did not say it
// once for all); `width` is what the page leaves it.
ProblemOnPaper LayOutProblem(const Problem &problem, bool withHint, qreal width, const TextMeasure &measure);

// How the child answers on paper, said once under the sheet's title.
QString PaperInstruction(int kind);
