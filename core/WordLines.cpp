#include "core/WordLines.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// A line break of the text itself (the item view shows "\n" as U+2028).
bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar::LineSeparator;
}

bool IsOpeningBracket(QChar c)
{
    return c == QLatin1Char('(') || c == QChar(0xFF08);
}

// A space, or the Japanese comma and full stop.
bool IsBreakAfter(QChar c)
{
    return c.isSpace() || c == QChar(0x3001) || c == QChar(0x3002);
}

QString TrimmedEnd(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// The item's text as shown: the part for the eye, with its break points.
QString ShownText(const QModelIndex &index, const QString &text)
{
    const QVariant shown = index.data(ShownLengthRole);
    return shown.isValid() ? text.left(shown.toInt()) : text;
}

QList<int> BreaksOf(const QModelIndex &index)
{
    return index.data(WordBreaksRole).value<QList<int>>();
}

// The width an item's text has: its cell's less the margins and a picture at its left.
int TextWidth(const QAbstractItemView *view, const QModelIndex &index, int itemWidth)
{
    const int margin = WordLinesDelegate::TextMargin(view);
    int width = itemWidth - 2 * margin;
    if (!index.data(Qt::DecorationRole).isNull())
        width -= view->iconSize().width() + 2 * margin;
    return width;
}

int ItemWidth(const QAbstractItemView *view, const QModelIndex &index)
{
    if (const auto *table = qobject_cast<const QTableView *>(view))
        return table->columnWidth(index.column()) - (table->showGrid() ? 1 : 0);
    return view->viewport()->width();
}

}  // namespace

QStringList Words(const QString &text, const QList<int> &breaks)
{
    QStringList words;
    qsizetype start = 0;
    auto cut = [&](qsizetype at) {
        if (at > start && at < text.size()) {
            words << text.mid(start, at - start);
            start = at;
        }
    };
    if (!breaks.isEmpty()) {
        for (int at : breaks)
            cut(at);
    } else {
        bool word = false;  // spaces before the first word are part of it
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (word && ((!c.isSpace() && IsBreakAfter(text.at(i - 1))) || IsOpeningBracket(c)))
                cut(i);
            if (IsLineBreak(c))
                cut(i + 1);
            word = word || !c.isSpace();
        }
    }
    words << text.mid(start);
    return words;
}

// Whole pixels, rounded up as the text layout that draws the line does.
static int Advance(const QFontMetricsF &metrics, const QString &text)
{
    return int(std::ceil(metrics.horizontalAdvance(TrimmedEnd(text))));
}

QStringList WordLines(const QString &text, const QList<int> &breaks, const QFont &font, int width)
{
    return WordLines(text, breaks, QFontMetricsF(font), qreal(width));
}

QStringList WordLines(const QString &text, const QList<int> &breaks, const QFontMetricsF &metrics, qreal width)
{
    QStringList lines;
    QString line;
    auto add = [&](const QString &piece) {
        const QString longer = line + piece;
        if (!TrimmedEnd(line).isEmpty() && Advance(metrics, longer) > width) {
            lines << TrimmedEnd(line);
            line = piece;
        } else {
            line = longer;
        }
    };
    for (const QString &word : Words(text, breaks)) {
        if (Advance(metrics, word) > width) {
            // A word longer than a whole line is broken where the line is full.
            for (QChar c : word)
                add(c);
        } else {
            add(word);
        }
        // The text's own line break ends the line, once the word before it found its room.
        if (!word.isEmpty() && IsLineBreak(word.back())) {
            lines << TrimmedEnd(line);
            line.clear();
        }
    }
    lines << TrimmedEnd(line);
    return lines;
}

int WidestWord(const QString &text, const QList<int> &breaks, const QFont &font)
{
    const QFontMetricsF metrics(font);
    int widest = 0;
    for (const QString &word : Words(text, breaks))
        widest = qMax(widest, Advance(metrics, word));
    return widest;
}

int LineHeight(const QFont &font)
{
    QTextLayout layout(QStringLiteral("あ0"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return int(std::ceil(line.height()));
}

int WordLinesDelegate::TextMargin(const QWidget *view)
{
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

QStringList WordLinesDelegate::ShownLines(const QAbstractItemView *view, const QModelIndex &index)
{
    QFont font = view->font();
    if (const QVariant own = index.data(Qt::FontRole); own.isValid())
        font = own.value<QFont>();
    // The text as the view hands it to the delegate.
    QString text = index.data(Qt::DisplayRole).toString();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return WordLines(ShownText(index, text), BreaksOf(index), font,
                     TextWidth(view, index, ItemWidth(view, index)));
}

void WordLinesDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto *view = qobject_cast<const QAbstractItemView *>(option->widget);
    if (!view || option->text.isEmpty())
        return;
    const int itemWidth = option->rect.isValid() ? option->rect.width() : ItemWidth(view, index);
    const QStringList lines = WordLines(ShownText(index, option->text), BreaksOf(index), option->font,
                                        TextWidth(view, index, itemWidth));
    // A text whose own lines fit is drawn as it always was.
    if (lines.size() != std::count_if(option->text.begin(), option->text.end(), IsLineBreak) + 1
        || index.data(ShownLengthRole).isValid())
        option->text = lines.join(QChar::LineSeparator);
}

WordLinesLabel::WordLinesLabel(Breaker breaker, QWidget *parent) : QLabel(parent), breaker_(breaker)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QStringList WordLinesLabel::linesFor(int width) const
{
    const QString shown = text();
    return WordLines(shown, breaker_ ? breaker_(shown) : QList<int>{}, font(), width - 2 * frameWidth());
}

QStringList WordLinesLabel::shownLines() const
{
    return linesFor(width());
}

int WordLinesLabel::heightForWidth(int width) const
{
    const QRect room(0, 0, width - 2 * frameWidth(), 1 << 20);
    return fontMetrics().boundingRect(room, int(alignment()), linesFor(width).join(QLatin1Char('\n'))).height()
           + 2 * frameWidth();
}

QSize WordLinesLabel::sizeHint() const
{
    return QSize(width(), heightForWidth(width()));
}

QSize WordLinesLabel::minimumSizeHint() const
{
    return sizeHint();
}

void WordLinesLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shownLines().join(QLatin1Char('\n')), foregroundRole());
}
