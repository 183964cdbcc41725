#include "records/MarkingGridFit.h"

#include "core/Grid.h"
#include "core/WordLines.h"

#include <QTableWidgetItem>

#include <algorithm>

namespace {

enum Column { No, Question, Correct, Given, Mark, Columns };

QList<int> BreaksOf(const Grid &grid, int row, int col)
{
    const QTableWidgetItem *it = grid.item(row, col);
    return it ? it->data(WordBreaksRole).value<QList<int>>() : QList<int>();
}

int HeaderLines(const Grid &grid, const QList<int> &widths)
{
    int lines = 1;
    for (int c = 0; c < Columns; ++c)
        lines = std::max(lines, grid.LinesFor(grid.CellText(0, c), widths[c], BreaksOf(grid, 0, c)));
    return lines;
}

int RowLines(const Grid &grid, const MarkingRow &row, const QList<int> &widths)
{
    return std::max({grid.LinesFor(row.question, widths[Question]), grid.LinesFor(row.correct, widths[Correct]),
                     grid.LinesFor(row.given, widths[Given])});
}

bool FitsOnOneLine(const Grid &grid, const QList<MarkingRow> &rows, const QList<int> &widths)
{
    if (HeaderLines(grid, widths) > 1)
        return false;
    return std::all_of(rows.begin(), rows.end(), [&](const MarkingRow &row) { return RowLines(grid, row, widths) == 1; });
}

struct Fit {
    QList<int> widths;
    QList<int> lines;  // the header's, then each row's
    int height = 0;    // the pixels the rows need
};

Fit Measure(const Grid &grid, const QList<MarkingRow> &rows, const QList<int> &widths)
{
    Fit fit{widths, {HeaderLines(grid, widths)}, 0};
    for (const MarkingRow &row : rows)
        fit.lines << RowLines(grid, row, widths);
    const int gridLine = grid.showGrid() ? 1 : 0;
    for (int lines : fit.lines)
        fit.height += lines * LineHeight(grid.font()) + gridLine;
    return fit;
}

// The narrowest answer columns at which no answer takes more than `lines` lines.
int AnswerWidthFor(const Grid &grid, const QList<MarkingRow> &rows, int lines, int narrowest, int widest)
{
    auto fits = [&](int width) {
        return std::all_of(rows.begin(), rows.end(), [&](const MarkingRow &row) {
            return grid.LinesFor(row.correct, width) <= lines && grid.LinesFor(row.given, width) <= lines;
        });
    };
    if (!fits(widest))
        return widest;
    while (narrowest < widest) {
        const int mid = (narrowest + widest) / 2;
        if (fits(mid))
            widest = mid;
        else
            narrowest = mid + 1;
    }
    return narrowest;
}

// The best sharing of the width at the grid's present type.
Fit BestFit(const Grid &grid, const QList<MarkingRow> &rows, int width, int noWidth, int markWidth)
{
    int narrowest = std::max(grid.ColumnWidthFor(grid.CellText(0, Correct), BreaksOf(grid, 0, Correct)),
                             grid.ColumnWidthFor(grid.CellText(0, Given), BreaksOf(grid, 0, Given)));
    for (const MarkingRow &row : rows)
        narrowest = std::max({narrowest, grid.ColumnWidthFor(row.correct), grid.ColumnWidthFor(row.given)});
    // The question keeps at least a third of the width; its sentences may break anywhere.
    const int widest = std::max(narrowest, (width - noWidth - markWidth - width / 3) / 2);
    Fit best;
    for (int lines = 1; lines <= 3; ++lines) {
        const int answer = AnswerWidthFor(grid, rows, lines, narrowest, widest);
        const Fit fit = Measure(grid, rows, {noWidth, width - noWidth - markWidth - 2 * answer, answer, answer, markWidth});
        if (best.widths.isEmpty() || fit.height < best.height)
            best = fit;
    }
    return best;
}

}  // namespace

void FitMarkingGrid(Grid &grid, const QList<MarkingRow> &rows)
{
    QList<int> widths;
    for (int c = 0; c < Columns; ++c)
        widths << grid.columnWidth(c);
    if (FitsOnOneLine(grid, rows, widths))
        return;

    const int width = grid.width() - 2 * grid.frameWidth();
    const int height = grid.height() - 2 * grid.frameWidth();
    QFont font = grid.font();
    const double designPoints = font.pointSizeF();
    Fit fit;
    // Down to two thirds of the design size, a point at a time; the smallest is kept if nothing fits.
    for (double points = designPoints; points >= designPoints * 2 / 3; points -= 1) {
        font.setPointSizeF(points);
        grid.setFont(font);
        fit = BestFit(grid, rows, width, widths[No], widths[Mark]);
        if (fit.height <= height)
            break;
    }
    if (fit.widths.isEmpty())
        return;
    for (int c = 0; c < Columns; ++c)
        grid.setColumnWidth(c, fit.widths[c]);
    // What is left over is shared out, so the rows fill the grid as they did.
    const int spare = std::max(0, height - fit.height);
    for (int r = 0; r < fit.lines.size(); ++r)
        grid.setRowHeight(r, fit.lines[r] * LineHeight(grid.font()) + (grid.showGrid() ? 1 : 0)
                                 + spare / int(fit.lines.size()));
}
