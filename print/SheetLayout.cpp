/*
 * Turns a sheet of ten problems into lists of positioned items, in millimetres, without drawing
 * anything. LayOutSheet places the header, has each problem laid out from its own origin, chooses
 * a scale and then moves the items onto one or more pages; LayOutKey puts the questions and
 * answers on a single page. Both rely on TextMeasure for the space a text takes, so it must be
 * built on the device that will be drawn on. A running y, the top of the next thing to place,
 * carries the layout down the page.
 */
#include "print/SheetLayout.h"

#include "core/Layout.h"
#include "core/WordLines.h"
#include "print/SheetProblem.h"
#include "study/Kinds.h"
#include "study/Phrases.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>

namespace {

constexpr qreal Left = 14;
// With a page of 210 by 297, the content runs from 14 to 196 across and from 12 to 281 down; the
// footer starts below that, at 285.
constexpr qreal Right = PageSize.width() - 14;
constexpr qreal Top = 12;
constexpr qreal Bottom = PageSize.height() - 16;
constexpr qreal NumberColumn = 12;  // the problem's number left of it
constexpr qreal ProblemGap = 5;

void Add(SheetPage &page, SheetItem::Type type, const QRectF &rect, const QString &text = QString(), qreal points = 0,
         bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    page.append({type, rect, text, points, bold, align});
}

// A text at (x, y) on one line; returns its width.
qreal Text(SheetPage &page, const TextMeasure &measure, qreal x, qreal y, const QString &text, qreal points,
           bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    const QSizeF size = measure.size(text, points, bold);
    // For right-aligned text x is the right edge, so the box starts one text width before it.
    const qreal left = align & Qt::AlignRight ? x - size.width() : x;
    Add(page, SheetItem::Type::Text, QRectF(QPointF(left, y), size), text, points, bold, align);
    return size.width();
}

// The title's size: `points`, or smaller when the longest titles would reach the sheet's number.
qreal TitlePoints(const TextMeasure &measure, const QString &title, qreal points)
{
    // The title may take 196 - 14 - 22 = 160 mm. It shrinks by half points and stops at 10 even if
    // it is still wider.
    while (points > 10 && measure.size(title, points, true).width() > Right - Left - 22)
        points -= 0.5;
    return points;
}

QString Title(int kind)
{
    return QString::fromUtf16(Traits(kind).title);
}

QString SheetNumber(const Sheet &sheet)
{
    return QStringLiteral("%1まいめ").arg(sheet.number);
}

// The small line at the foot of every page: enough to draw the sheet again.
void Footer(SheetPage &page, const TextMeasure &measure, const Sheet &sheet)
{
    Text(page, measure, Right, Bottom + 4,
         QStringLiteral("もれぽ１ プリント　種類 %1・%2枚目・番号 %3").arg(sheet.kind).arg(sheet.number).arg(sheet.seed), 8, false,
         Qt::AlignRight | Qt::AlignVCenter);
}

// The title, the name and date line and what the child is to do; returns where the problems begin.
qreal Header(SheetPage &page, const TextMeasure &measure, const Sheet &sheet)
{
    qreal y = Top;
    Text(page, measure, Left, y, Title(sheet.kind), TitlePoints(measure, Title(sheet.kind), 18), true);
    Text(page, measure, Right, y, SheetNumber(sheet), 12, false, Qt::AlignRight | Qt::AlignVCenter);
    y += 12;
    const qreal line = y + 9;  // the writing lines' bottom
    const qreal name = Text(page, measure, Left, y + 2, QStringLiteral("なまえ"), 14, true);
    // The name's line ends 120 mm from the left margin and the date starts at 126, leaving 6 mm
    // between them whatever the label's width.
    Add(page, SheetItem::Type::WritingLine, QRectF(Left + name + 3, y, 120 - name - 3, 9));
    const qreal dateLeft = Left + 126;
    const qreal date = Text(page, measure, dateLeft, y + 2, QStringLiteral("ひづけ"), 14, true);
    Add(page, SheetItem::Type::WritingLine, QRectF(dateLeft + date + 3, y, Right - dateLeft - date - 3, 9));
    Text(page, measure, dateLeft + date + 18, y + 2, QStringLiteral("がつ"), 12);
    Text(page, measure, Right - 9, y + 2, QStringLiteral("にち"), 12);
    y = line + 5;
    const QString hint = SharedHint(sheet);
    if (!hint.isEmpty()) {
        // y moves past the hint first, so the text is placed at y less its height, which is where
        // y stood before.
        y += measure.size(hint, 14, true).height();
        Text(page, measure, Left, y - measure.size(hint, 14, true).height(), hint, 14, true);
    }
    const QString instruction = PaperInstruction(sheet.kind);
    Text(page, measure, Left, y, instruction, 12);
    y += measure.size(instruction, 12, false).height() + 2;
    Add(page, SheetItem::Type::Rule, QRectF(Left, y, Right - Left, 0));
    // The problems begin half a gap below the rule, matching the rules between problems, which
    // stand half a gap above the next one.
    return y + ProblemGap / 2;
}

// The smallest a sheet's problems are drawn to keep them on one page: the
// pictures still big enough to count and circle.
constexpr qreal SmallestScale = 0.8;

// The problem drawn at `scale` of its size: laid out for the width it then fills.
ProblemOnPaper Scaled(ProblemOnPaper problem, qreal scale)
{
    // Positions, sizes and type shrink together, so a wrapped text keeps the line breaks it was
    // measured with. `problem` is a copy, so the caller's layout is untouched.
    for (SheetItem &item : problem.items) {
        const QRectF r = item.rect;
        item.rect = QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
        item.points *= scale;
    }
    problem.height *= scale;
    return problem;
}

QList<ProblemOnPaper> ProblemsAt(const Sheet &sheet, bool ownHints, qreal width, qreal scale,
                                 const TextMeasure &measure)
{
    QList<ProblemOnPaper> problems;
    for (const Problem &problem : sheet.problems)
        problems.append(Scaled(LayOutProblem(problem, ownHints, width / scale, measure), scale));
    return problems;
}

// The height of the ten one under another, with their gaps.
qreal Height(const QList<ProblemOnPaper> &problems, qreal scale)
{
    // Gaps stand only between problems: ten of them at full size have nine gaps, 45 mm.
    qreal height = ProblemGap * scale * (problems.size() - 1);
    for (const ProblemOnPaper &problem : problems)
        height += problem.height;
    return height;
}

}  // namespace

QSizeF TextMeasure::size(const QString &text, qreal points, bool bold, qreal wrapWidth) const
{
    const qreal perMm = device_->logicalDpiX() / 25.4;
    // The metrics are taken for the device, so point sizes come out in its dots; dividing by perMm
    // turns them back into millimetres.
    const QFontMetricsF metrics(SheetFont(points, bold), const_cast<QPaintDevice *>(device_));
    if (wrapWidth > 0) {
        const QString shown = lines(text, points, bold, wrapWidth).join(QLatin1Char('\n'));
        // The breaks are already in `shown`, so only the height is needed here. The huge rectangle
        // height keeps it from limiting the result, and the width returned is the full wrapWidth,
        // not that of the longest line.
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, wrapWidth * perMm, 1e7), 0, shown);
        return QSizeF(wrapWidth, bounds.height() / perMm);
    }
    return QSizeF(metrics.horizontalAdvance(text) / perMm, metrics.height() / perMm);
}

QStringList TextMeasure::lines(const QString &text, qreal points, bool bold, qreal wrapWidth) const
{
    const qreal perMm = device_->logicalDpiX() / 25.4;
    const QFontMetricsF metrics(SheetFont(points, bold), const_cast<QPaintDevice *>(device_));
    // WordLines compares against metrics in device dots, so the width is converted from
    // millimetres.
    return WordLines(text, PhraseBreaks(text), metrics, wrapWidth * perMm);
}

SheetItem TextMeasure::wrapped(qreal x, qreal y, const QString &text, qreal points, bool bold, qreal wrapWidth) const
{
    SheetItem item(SheetItem::Type::Text, QRectF(QPointF(x, y), size(text, points, bold, wrapWidth)), text, points, bold,
                   Qt::AlignLeft | Qt::AlignTop, true);
    // The size above and these lines come from the same measuring, so the rect's height matches
    // the number of lines drawn.
    item.lines = lines(text, points, bold, wrapWidth);
    return item;
}

QFont SheetFont(qreal points, bool bold)
{
    QFont font(DesignFace);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString SharedHint(const Sheet &sheet)
{
    // The sheet must hold at least one problem.
    const Problem &first = sheet.problems[0];
    for (const Problem &problem : sheet.problems)
        if (problem.hint(1) != first.hint(1) || !problem.hint(2).isEmpty())
            return QString();
    return first.hint(1);
}

QList<SheetPage> LayOutSheet(const Sheet &sheet, const TextMeasure &measure)
{
    QList<SheetPage> pages(1);
    qreal y = Header(pages.last(), measure, sheet);
    // Exactly one place prints the hint: the header when it is shared, otherwise each problem.
    const bool ownHints = SharedHint(sheet).isEmpty();
    const qreal left = Left + NumberColumn;
    // The ten on one page, a little smaller when that is all they need;
    // else at their own size, each page filled before the next.
    qreal scale = 1;
    QList<ProblemOnPaper> problems = ProblemsAt(sheet, ownHints, Right - left, scale, measure);
    // Tries 0.95, 0.90, 0.85 and 0.80 and stops at the first that fits, so the problems stay as
    // large as possible. The 0.001 keeps rounding in the repeated subtraction from skipping the
    // last step.
    for (qreal smaller = 0.95; Height(problems, scale) > Bottom - y && smaller >= SmallestScale - 0.001;
         smaller -= 0.05) {
        QList<ProblemOnPaper> tried = ProblemsAt(sheet, ownHints, Right - left, smaller, measure);
        if (Height(tried, smaller) <= Bottom - y) {
            problems = tried;
            scale = smaller;
        }
    }
    if (Height(problems, scale) > Bottom - y) {
        scale = 1;
        problems = ProblemsAt(sheet, ownHints, Right - left, scale, measure);
    }
    const qreal gap = ProblemGap * scale;
    for (int n = 1; n <= 10; ++n) {
        const ProblemOnPaper &problem = problems[n - 1];
        // The check is made before a problem is placed, so a problem is never split: one that
        // would pass Bottom moves whole to a new page.
        if (y + problem.height > Bottom) {
            Footer(pages.last(), measure, sheet);
            pages.append(SheetPage());
            y = Top;
            Text(pages.last(), measure, Left, y, Title(sheet.kind) + QStringLiteral("（つづき）"), 12);
            y += 10;
        }
        // Taken after the possible append, because growing the list can move its pages and leave
        // an earlier reference dangling.
        SheetPage &page = pages.last();
        Text(page, measure, Left, y, QString::number(n), 16, true);
        // Each item is a copy, moved from the problem's own origin to the column at 26 mm and the
        // current y.
        for (SheetItem item : problem.items) {
            item.rect.translate(left, y);
            page.append(item);
        }
        y += problem.height + gap;
        // No rule follows the tenth problem, and none is drawn where it would fall at or below
        // Bottom.
        if (n < 10 && y - gap / 2 < Bottom)
            Add(page, SheetItem::Type::Rule, QRectF(Left, y - gap / 2, Right - Left, 0));
    }
    Footer(pages.last(), measure, sheet);
    return pages;
}

SheetPage LayOutKey(const Sheet &sheet, const TextMeasure &measure)
{
    SheetPage page;
    qreal y = Top;
    const QString title = QStringLiteral("こたえ　") + Title(sheet.kind);
    Text(page, measure, Left, y, title, TitlePoints(measure, title, 16), true);
    Text(page, measure, Right, y, SheetNumber(sheet), 12, false, Qt::AlignRight | Qt::AlignVCenter);
    y += 14;
    const qreal questionLeft = Left + NumberColumn;
    // The answers have a 60 mm column starting at 136; the questions run from 26 and wrap at 106
    // mm, which leaves 4 mm between the two.
    const qreal answerLeft = Right - 60;
    for (int n = 1; n <= 10; ++n) {
        const Problem &problem = sheet.problems[std::size_t(n - 1)];
        Text(page, measure, Left, y, QString::number(n), 14, true);
        const SheetItem question = measure.wrapped(questionLeft, y, problem.question, 13, false,
                                                   answerLeft - questionLeft - 4);
        page.append(question);
        // A problem with two correct answers shows both, as in "3 と 5"; an empty second one leaves
        // just the first.
        const QString answer = problem.correct(2).isEmpty()
                                   ? problem.correct(1)
                                   : problem.correct(1) + QStringLiteral(" と ") + problem.correct(2);
        // A run put in order is long: it wraps within its column.
        const SheetItem answerText = measure.wrapped(answerLeft, y, answer, 16, true, Right - answerLeft);
        page.append(answerText);
        // The taller of question and answer sets the row's height, so neither runs into the next
        // row; the rule falls in the middle of the 5 mm added.
        y += qMax(question.rect.height(), answerText.rect.height()) + 5;
        Add(page, SheetItem::Type::Rule, QRectF(Left, y - 2.5, Right - Left, 0));
    }
    Footer(page, measure, sheet);
    return page;
}
