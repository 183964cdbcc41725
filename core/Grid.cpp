/*
 * A read-only table whose setters write to a current cell, chosen by SetCell or by a click. Items
 * are created on first write, and the reading methods treat a missing item as empty. Texts may
 * carry their own break positions under WordBreaksRole, and the measuring methods use these to
 * find word widths and line counts. FitWordsInColumns reads back the stored texts, icons and
 * column widths, so it belongs after those are set.
 */
#include "core/Grid.h"

#include "core/Layout.h"
#include "core/WordLines.h"

#include <QHeaderView>

Grid::Grid(int rows, int cols, QWidget *parent) : QTableWidget(rows, cols, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(24, 24));
    setItemDelegate(new WordLinesDelegate(this));
    // Row 0 and column 0 get their items here to carry the button colour; the other cells have
    // none until something is written to them.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (r == 0 || c == 0)
                ItemAt(r, c)->setBackground(palette().button());
    // Both corners move to the clicked cell before the signal goes out, so a slot that asks Row()
    // or Col() gets the new cell.
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int c) {
        row_ = row2_ = r;
        col_ = col2_ = c;
        emit Clicked();
    });
}

int Grid::WidthTwips() const { return width() * TwipsPerPixel; }
int Grid::HeightTwips() const { return height() * TwipsPerPixel; }
void Grid::SetColWidth(int col, int twips) { setColumnWidth(col, Px(twips)); }
void Grid::SetRowHeight(int row, int twips) { QTableWidget::setRowHeight(row, Px(twips)); }

void Grid::SetCell(int row, int col)
{
    row_ = row2_ = row;
    col_ = col2_ = col;
}

void Grid::SetRange(int row2, int col2)
{
    row2_ = row2;
    col2_ = col2;
}

QTableWidgetItem *Grid::ItemAt(int row, int col)
{
    QTableWidgetItem *it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    return it;
}

void Grid::SetCellText(const QString &text)
{
    QTableWidgetItem *it = ItemAt(row_, col_);
    it->setText(text);
    // Break positions left by an earlier SetCellWords would point into the old text, so they go
    // with it.
    it->setData(WordBreaksRole, QVariant());
}

// Stores the position where each word ends, except the last, which is just the end of the text.
// Words of 2, 3 and 4 characters give running sums 2, 5, 9, and 2 and 5 are kept. The list must
// hold at least one word, as removeLast needs an element.
void Grid::SetCellWords(const QStringList &words)
{
    QList<int> breaks;
    int at = 0;
    for (const QString &word : words)
        breaks << (at += int(word.size()));
    breaks.removeLast();
    QTableWidgetItem *it = ItemAt(row_, col_);
    it->setText(words.join(QString()));
    it->setData(WordBreaksRole, QVariant::fromValue(breaks));
}

int Grid::ColumnWidthFor(const QString &text, const QList<int> &breaks) const
{
    // The widest word, a margin on both sides, and one pixel for the grid line when it is shown.
    // LinesFor takes off the same amounts, so the two must change together.
    return WidestWord(text, breaks, font()) + 2 * WordLinesDelegate::TextMargin(this) + (showGrid() ? 1 : 0);
}

int Grid::LinesFor(const QString &text, int width, const QList<int> &breaks) const
{
    const int textWidth = width - 2 * WordLinesDelegate::TextMargin(this) - (showGrid() ? 1 : 0);
    return int(WordLines(text, breaks, font(), textWidth).size());
}

void Grid::FitWordsInColumns(const QHash<int, QStringList> &alsoShown)
{
    const int margin = WordLinesDelegate::TextMargin(this);
    QList<int> need(columnCount(), 0);
    for (int c = 0; c < columnCount(); ++c) {
        for (int r = 0; r < rowCount(); ++r) {
            const QTableWidgetItem *it = item(r, c);
            if (!it || it->text().isEmpty())
                continue;
            // A cell without stored breaks yields an empty list here, the same as the default
            // argument.
            int width = ColumnWidthFor(it->text(), it->data(WordBreaksRole).value<QList<int>>());
            if (!it->icon().isNull())
                width += iconSize().width() + 2 * margin;
            need[c] = qMax(need[c], width);
        }
        // A column absent from the hash gives an empty list, so nothing is added to its need.
        for (const QString &text : alsoShown.value(c))
            need[c] = qMax(need[c], ColumnWidthFor(text));
    }
    // The columns end inside the frame: the last one is not cut by its edge.
    int excess = -(width() - 2 * frameWidth());
    for (int c = 0; c < columnCount(); ++c)
        excess += columnWidth(c);
    // Finds the column with the largest surplus over its need, or -1 when none has any. The strict
    // comparison gives a tie to the leftmost column.
    auto mostToSpare = [&] {
        int giver = -1;
        for (int g = 0; g < columnCount(); ++g)
            if (columnWidth(g) > need[g] && (giver < 0 || columnWidth(g) - need[g] > columnWidth(giver) - need[giver]))
                giver = g;
        return giver;
    };
    // Taking one pixel at a time and choosing the giver afresh spreads the loss over the widest
    // surpluses. It stops early when no column has a surplus, even if some overhang remains.
    for (int giver = mostToSpare(); excess > 0 && giver >= 0; --excess, giver = mostToSpare())
        setColumnWidth(giver, columnWidth(giver) - 1);
    for (int c = 0; c < columnCount(); ++c) {
        // Each step moves one pixel, so the total width stays the same and a giver never drops
        // below its own need. When room runs out, the columns further left have been served first.
        while (columnWidth(c) < need[c]) {
            const int giver = mostToSpare();
            if (giver < 0)
                return;  // nothing left to spare
            setColumnWidth(giver, columnWidth(giver) - 1);
            setColumnWidth(c, columnWidth(c) + 1);
        }
    }
}

QString Grid::CellText(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

void Grid::SetRangeAlignment(Qt::Alignment alignment)
{
    // The second corner may lie above or left of the first, so each axis is walked from the
    // smaller to the larger index.
    for (int r = qMin(row_, row2_); r <= qMax(row_, row2_); ++r)
        for (int c = qMin(col_, col2_); c <= qMax(col_, col2_); ++c)
            ItemAt(r, c)->setTextAlignment(alignment | Qt::AlignVCenter);
}

void Grid::SetCellPicture(const QPixmap &picture) { ItemAt(row_, col_)->setIcon(QIcon(picture)); }

QPixmap Grid::CellPicture(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    return it && !it->icon().isNull() ? it->icon().pixmap(iconSize()) : QPixmap();
}

void Grid::SetRedraw(bool on)
{
    setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}
