#pragma once
// The read-only table of the record and marking screens: one fixed header row
// and one fixed first column, a current cell and a selected range.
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
    QString CellText(int row, int col) const;
    void SetRangeAlignment(Qt::Alignment alignment);
    void SetCellPicture(const QPixmap &picture); // at the cell's left, centred vertically
    QPixmap CellPicture(int row, int col) const;
    void SetRedraw(bool on);
    int Row() const { return row_; }
    int Col() const { return col_; }

signals:
    void Clicked();  // Row() tells which row

private:
    QTableWidgetItem *ItemAt(int row, int col);
    int row_ = 0, col_ = 0, row2_ = 0, col2_ = 0;
};
