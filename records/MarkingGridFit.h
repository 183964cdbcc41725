#pragma once
// The marking grid's columns and rows, fitted to the set it marks: a story or
// a run of seven numbers is shown whole, on two lines where one is too short.
#include <QList>
#include <QString>

class Grid;

// The texts one problem's row shows, once it is marked.
struct MarkingRow {
    QString question, correct, given;
};

// Keeps the grid's own columns and rows when every text fits them on one
// line. Otherwise it shares the width between the question and the two
// answers so that the rows need the fewest lines, gives each row the lines
// it needs, and takes the grid's type down a step at a time until the rows
// fit its height. The header cells (row 0) must be filled.
void FitMarkingGrid(Grid &grid, const QList<MarkingRow> &rows);
