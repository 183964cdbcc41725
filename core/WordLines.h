#pragma once
// Texts of tables and lists shown whole, on as many lines as they need, broken
// only between words: after a space, "、" or "。", before an opening bracket, at a line
// break of the text, or at the break points a cell names (Japanese words run
// on without spaces: "しけん|かいすう"). Only a word wider than a whole line
// is broken inside, where the line is full.
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QStyledItemDelegate>

class QFont;
class QFontMetricsF;

// Item data a cell may carry beside its text.
constexpr int WordBreaksRole = Qt::UserRole + 10;  // QList<int>: the only places a line may break
constexpr int ShownLengthRole = Qt::UserRole + 11; // int: the leading characters shown (the rest is for the program)

// The pieces no line breaks inside; joined, they give the text back.
QStringList Words(const QString &text, const QList<int> &breaks = {});
// The lines the text is shown on in `width` pixels.
QStringList WordLines(const QString &text, const QList<int> &breaks, const QFont &font, int width);
// The same, measured as `metrics` measure (a printer's, in its own units).
QStringList WordLines(const QString &text, const QList<int> &breaks, const QFontMetricsF &metrics, qreal width);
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

// A label of plain text whose lines break only between words: where the
// breaker given the text allows (the rule above when it gives none). Its
// text() stays the text as set; it grows to the lines' height for a width.
class WordLinesLabel : public QLabel {
public:
    using Breaker = QList<int> (*)(const QString &text);
    explicit WordLinesLabel(Breaker breaker, QWidget *parent = nullptr);
    // The lines the text is drawn on at the label's width.
    QStringList shownLines() const;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList linesFor(int width) const;
    Breaker breaker_;
};
