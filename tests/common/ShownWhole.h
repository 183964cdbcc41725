#pragma once
// What a table or list does not show whole: an item whose text, on the lines
// it is drawn on, is wider than the room the style leaves for it, taller than
// its cell, cut off by the edge of the view, or drawn with something missing.
#include "core/WordLines.h"

#include <QAbstractItemView>
#include <QTextLayout>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

// "row,col: text" of every item not shown whole; `rowsInView` false for a
// list that scrolls its items into view.
inline QStringList CutTexts(const QAbstractItemView *view, bool rowsInView = true)
{
    QStringList cut;
    const QAbstractItemModel *model = view->model();
    const int margin = WordLinesDelegate::TextMargin(view);
    const QRegularExpression space(QStringLiteral("\\s"));
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            QString text = index.data(Qt::DisplayRole).toString();
            if (const QVariant shown = index.data(ShownLengthRole); shown.isValid())
                text = text.left(shown.toInt());
            if (text.trimmed().isEmpty())
                continue;
            const QRect cell = view->visualRect(index);
            int room = cell.width() - 2 * margin;
            if (!index.data(Qt::DecorationRole).isNull())
                room -= view->iconSize().width() + 2 * margin;
            // Each line measured as the item's text layout measures it to draw it.
            // Without the delegate, Qt draws the text's own lines.
            const QStringList lines = dynamic_cast<WordLinesDelegate *>(view->itemDelegate())
                                          ? WordLinesDelegate::ShownLines(view, index)
                                          : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
            double widest = 0, height = 0;
            for (const QString &line : lines) {
                QTextLayout layout(line, view->font());
                layout.beginLayout();
                QTextLine laid = layout.createLine();
                laid.setLineWidth(1e6);
                layout.endLayout();
                widest = std::max(widest, std::ceil(laid.naturalTextWidth()));
                height += laid.height();
            }
            const bool whole = lines.join(QString()).remove(space) == QString(text).remove(space)
                               && !lines.join(QString()).contains(QChar(0x2026));
            // Where the widest line ends, as the item's alignment puts it.
            const int align = index.data(Qt::TextAlignmentRole).toInt();
            const double textRight = align & Qt::AlignRight     ? cell.right() - margin
                                     : align & Qt::AlignHCenter ? cell.left() + (cell.width() + widest) / 2
                                                                : cell.right() - margin - room + widest;
            const bool inView = cell.left() >= 0 && textRight <= view->viewport()->width()
                                && (!rowsInView || (cell.top() >= 0 && cell.bottom() <= view->viewport()->height()));
            if (!whole || widest > room || height > cell.height() || !inView)
                cut << QStringLiteral("%1,%2: %3 (%4 px in %5, %6 px high in %7 px%8%9)")
                           .arg(r).arg(c).arg(lines.join(QLatin1Char('|'))).arg(widest).arg(room)
                           .arg(height).arg(cell.height())
                           .arg(whole ? QString() : QStringLiteral(", not whole"))
                           .arg(inView ? QString() : QStringLiteral(", outside the view"));
        }
    }
    return cut;
}

// The lines an item is drawn on.
inline QStringList LinesOf(const QAbstractItemView *view, int row, int col)
{
    return WordLinesDelegate::ShownLines(view, view->model()->index(row, col));
}

// True when every line of the item ends where one of its words ends.
inline bool BreaksBetweenWords(const QAbstractItemView *view, int row, int col)
{
    const QModelIndex index = view->model()->index(row, col);
    const QRegularExpression space(QStringLiteral("\\s"));
    QList<qsizetype> ends;
    qsizetype at = 0;
    for (const QString &word : Words(index.data(Qt::DisplayRole).toString(), index.data(WordBreaksRole).value<QList<int>>()))
        ends << (at += QString(word).remove(space).size());
    at = 0;
    for (const QString &line : LinesOf(view, row, col))
        if (!ends.contains(at += QString(line).remove(space).size()))
            return false;
    return true;
}
