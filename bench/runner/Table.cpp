/*
 * Collects rows of ready-made text and lays them out only in Text(), once every cell is known and
 * the column widths can be measured. Rows of figures have the heading's eight cells, while titles
 * and notes have one, and that count alone tells the two apart.
 */
#include "bench/runner/Table.h"

#include <cmath>

namespace {

// Columns line up in a terminal: CJK characters take two cells.
int Width(const QString &text)
{
    int w = 0;
    // "つぎ → next" is 11 cells wide: 4 for the kana, 1 for the arrow, which is exempt from the
    // double width, and 6 for the rest.
    for (const QChar c : text)
        w += c.unicode() >= 0x1100 && !(c.unicode() >= 0x2190 && c.unicode() <= 0x21ff)
                     && !(c.unicode() >= 0x2264 && c.unicode() <= 0x2265) && c.unicode() != 0x00d7
                 ? 2
                 : 1;
    return w;
}

QString Pad(const QString &text, int width, bool right)
{
    const QString fill(qMax(0, width - Width(text)), QLatin1Char(' '));
    return right ? fill + text : text + fill;
}

}  // namespace

QString Amount(double value, const QString &unit)
{
    // Median and Percentile give NAN for no samples, so a figure never measured shows a dash.
    if (std::isnan(value))
        return QStringLiteral("—");
    if (unit == QLatin1String("/s")) {
        if (value >= 1e6)
            return QString::number(value / 1e6, 'f', 2) + QStringLiteral(" M/s");
        return QString::number(value / 1e3, 'f', 1) + QStringLiteral(" k/s");
    }
    // Percentages keep two decimals at any size; other units do so only below 10: "9.50 ms", but
    // "54.1 ms".
    const int decimals = unit == QLatin1String("%") ? 2 : value < 10 ? 2 : 1;
    return QString::number(value, 'f', decimals) + QLatin1Char(' ') + unit;
}

void Table::Section(const QString &title)
{
    rows_.append({title});
}

void Table::Note(const QString &text)
{
    rows_.append({QStringLiteral("  ") + text});
}

void Table::Row(const QString &name, const Figure &figure, const QString &unit, const Figure *baseline,
                const QString &goal, int goalMet)
{
    QStringList row = {QStringLiteral("  ") + name, Amount(figure.median, unit), Amount(figure.p95, unit),
                       QString::number(figure.runs)};
    if (baseline) {
        row << Amount(baseline->median, unit)
            << QString::number(figure.median / baseline->median, 'f', 2) + QStringLiteral("×");
    } else {
        // Empty cells stand in for baseline and ratio, so the goal stays in its own column.
        row << QString() << QString();
    }
    // A negative goalMet means there is no goal and leaves the verdict empty; 0 gives "MISSED".
    row << goal << (goalMet < 0 ? QString() : goalMet ? QStringLiteral("met") : QStringLiteral("MISSED"));
    rows_.append(row);
}

QString Table::Text() const
{
    const QStringList head = {QStringLiteral("figure"), QStringLiteral("median"), QStringLiteral("p95"),
                              QStringLiteral("n"), QStringLiteral("baseline"), QStringLiteral("ratio"),
                              QStringLiteral("goal"), QString()};
    QList<int> widths;
    for (const QString &h : head)
        widths.append(Width(h));
    // One-cell rows are left out, or a long section title would widen the first column for every
    // figure.
    for (const QStringList &row : rows_)
        if (row.size() > 1)
            for (int c = 0; c < row.size(); ++c)
                widths[c] = qMax(widths[c], Width(row[c]));
    auto line = [&](const QStringList &row) {
        QString out;
        // Columns 1 to 5 hold numbers and are aligned right; the name, goal and verdict are
        // aligned left.
        for (int c = 0; c < row.size(); ++c)
            out += Pad(row[c], widths[c], c > 0 && c < 6) + QStringLiteral("  ");
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        return out;
    };
    QString text = line(head) + QLatin1Char('\n');
    for (const QStringList &row : rows_)
        text += (row.size() == 1 ? row[0] : line(row)) + QLatin1Char('\n');
    return text;
}
