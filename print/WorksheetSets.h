#pragma once
// The sets of a worksheet: for each kind asked for, its sheets of ten problems
// drawn by the kind's own generator. Each kind runs from the seed on its own,
// the remembered draws carried from problem to problem and from sheet to sheet
// as a running set carries them, so sheet s of kind K holds problems
// 10(s-1)+1..10s of `morepo-sample --kind K --seed SEED`.
#include "study/Problem.h"

#include <QList>

#include <array>

struct WorksheetRequest {
    QList<int> kinds;  // each 1..KindCount, in the order the sheets come
    int sheets = 1;    // sheets of each kind
    quint32 seed = 0;
};

struct Sheet {
    int kind = 0;
    int number = 1;  // 1..sheets of its kind
    quint32 seed = 0;
    std::array<Problem, 10> problems;
};

// Every sheet of the request, kind after kind; a kind with no generator gives none.
QList<Sheet> DrawSheets(const WorksheetRequest &request);
