#pragma once
// Texts of tables and lists shown whole, on as many lines as they need, broken
// only between words: after a space, "、" or "。", before an opening bracket, at a line
// break of the text, or at the break points a cell names (Japanese words run
// on without spaces: "しけん|かいすう"). Only a word wider than a whole line
// is broken inside, where the line is full.
#include <QList>
#include <QStringList>
#include <QStyledItemDelegate>

class QFont;

// Item data a cell may carry beside its text.
constexpr int WordBreaksRole = Qt::UserRole + 10;  // QList<int>: the only places a line may break
constexpr int ShownLengthRole = Qt::UserRole + 11; // int: the leading characters shown (the rest is for the program)

// The pieces no line breaks inside; joined, they give the text back.
QStringList Words(const QString &text, const QList<int> &breaks = {});
// The lines the text is shown on in `width` pixels.
QStringList WordLines(const QString &text, const QList<int> &breaks, const QFont &font, int width);
// The pixels one line of text takes in height, as the text layout lays it
// (a fallback face for kana may be taller than the font's own).
int LineHeight(const QFont &font);
// The width of the text's widest word (spaces at its end not counted).
int WidestWord(const QString &text, const QList<int> &breaks, const QFont &font);

// Draws each item's text on the lines above, fitted to the item's width: the
// column's for a table, the viewport's for a list.
class WordLinesDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The text lines an item of `view` shows.
    static QStringList ShownLines(const QAbstractItemView *view, const QModelIndex &index);
    // The space the style leaves on each side of an item's text.
    static int TextMargin(const QWidget *view);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
