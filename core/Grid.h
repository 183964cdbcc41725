#pragma once
// The read-only table of the record and marking screens: one fixed header row
// and one fixed first column, a current cell and a selected range.
#include <QHash>
#include <QPixmap>
#include <QTableWidget>

class Grid : public QTableWidget {
    Q_OBJECT
public:
    Grid(int rows, int cols, QWidget *parent = nullptr);
    int WidthTwips() const;
    int HeightTwips() const;
    void SetColWidth(int col, int twips);
    void SetRowHeight(int row, int twips);
    void SetCell(int row, int col);              // current cell and one-cell range
    void SetRange(int row2, int col2);           // second corner of the range
    void SetCellText(const QString &text);       // into the current cell
    void SetCellWords(const QStringList &words); // the words' text, its lines broken only between them
    QString CellText(int row, int col) const;
    void SetRangeAlignment(Qt::Alignment alignment);
    void SetCellPicture(const QPixmap &picture); // at the cell's left, centred vertically
    QPixmap CellPicture(int row, int col) const;
    void SetRedraw(bool on);

    // Texts are shown whole, on lines broken between words (core/WordLines).
    // The pixels a column needs so that no word of the text is broken, and
    // the lines the text takes in a column `width` pixels wide.
    int ColumnWidthFor(const QString &text, const QList<int> &breaks = {}) const;
    int LinesFor(const QString &text, int width, const QList<int> &breaks = {}) const;
    // Widens each column to the widest word of its cells (and of `alsoShown`,
    // texts it shows at other times), taking the room from the columns with
    // the most to spare; the columns then end inside the frame.
    void FitWordsInColumns(const QHash<int, QStringList> &alsoShown = {});
    int Row() const { return row_; }
    int Col() const { return col_; }

signals:
    void Clicked();  // Row() tells which row

private:
    QTableWidgetItem *ItemAt(int row, int col);
    int row_ = 0, col_ = 0, row2_ = 0, col2_ = 0;
};
