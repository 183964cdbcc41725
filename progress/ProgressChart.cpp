/*
 * Draws a child's progress as a chart of score over time: test and practice sets as two scatter
 * series, with a dashed line at the pass mark. Points are thinned by SamplePoints and their stamps
 * turned into epoch milliseconds by ProgressChartTime, which also converts the ends of the time
 * axis, so marks and axis share one scale. The axis range must be settled before the pass line is
 * built, since the line runs from end to end.
 */
#include "progress/ProgressChart.h"

#include "core/Layout.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

const QColor TestColour(0, 90, 200);
const QColor PracticeColour(230, 110, 0);
const QColor PassColour(200, 0, 0);
constexpr qint64 DayMs = 24 * 60 * 60 * 1000;

QScatterSeries *Scatter(const QString &name, const QColor &colour, QScatterSeries::MarkerShape shape, qreal size)
{
    auto *series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    series->setColor(colour);
    series->setBorderColor(colour.darker(140));
    return series;
}

void AddPoints(QScatterSeries *series, const QList<ScorePoint> &points)
{
    QList<QPointF> chart;
    chart.reserve(points.size());
    for (const ScorePoint &p : SamplePoints(points, ProgressChartColumns))
        chart.append(QPointF(qreal(ProgressChartTime(p)), p.score));
    series->replace(chart);
}

}  // namespace

// Splits the stamp back into day and second of day, the reverse of how ProgressCount::Add packs
// it, and reads them as local time: a remainder of 3661 is 01:01:01. Going through QDateTime
// applies the computer's time zone, which plain multiplication would miss.
qint64 ProgressChartTime(const ScorePoint &point)
{
    const QDate day = QDate::fromJulianDay(point.at / 86400);
    return QDateTime(day, QTime::fromMSecsSinceStartOfDay(int(point.at % 86400) * 1000)).toMSecsSinceEpoch();
}

ProgressChart MakeProgressChart(const Progress &progress, int passMark, const QDateTime &now)
{
    auto *chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setFont(QFont(DesignFace, 9));

    // Smaller marks when many sets crowd the chart; practice drawn over the tests, smaller, so both show.
    const bool crowded = progress.tests.size() + progress.practice.size() > 150;
    QScatterSeries *tests = Scatter(QStringLiteral("しけん"), TestColour, QScatterSeries::MarkerShapeCircle, crowded ? 7 : 10);
    QScatterSeries *practice = Scatter(QStringLiteral("れんしゅう"), PracticeColour, QScatterSeries::MarkerShapeRectangle,
                                       crowded ? 5 : 7);
    AddPoints(tests, progress.tests);
    AddPoints(practice, progress.practice);

    // The time axis runs over every set; a single day is widened so that its points stand inside.
    qint64 first = 0, last = 0;
    // Marks whether a point has been seen; otherwise first would stay at its starting 0, the
    // beginning of the Julian day count.
    bool any = false;
    for (const QList<ScorePoint> *points : {&progress.tests, &progress.practice})
        for (const ScorePoint &p : *points) {
            first = any ? std::min(first, p.at) : p.at;
            last = any ? std::max(last, p.at) : p.at;
            any = true;
        }
    qint64 to = any ? ProgressChartTime({last, 0}) : now.toMSecsSinceEpoch();
    qint64 from = any ? ProgressChartTime({first, 0}) : to;
    // At least a week, so that no two labels show the same day; a little room either side.
    const qint64 widen = std::max<qint64>(0, 6 * DayMs - (to - from));
    const qint64 margin = (to - from + widen) / 40;
    from -= widen / 2 + margin;
    to += widen - widen / 2 + margin;

    auto *passLine = new QLineSeries;
    passLine->setName(QStringLiteral("ごうかく %1てん").arg(passMark));
    QPen pen(PassColour, 2, Qt::DashLine);
    passLine->setPen(pen);
    passLine->append(qreal(from), passMark);
    passLine->append(qreal(to), passMark);

    // The chart takes ownership of the series and draws them in the order added, so the pass line
    // lies beneath the marks.
    chart->addSeries(passLine);
    chart->addSeries(tests);
    chart->addSeries(practice);

    auto *axisX = new QDateTimeAxis;
    // Seven ticks make six steps, so beyond 300 days each step exceeds 50 days and no two labels
    // fall in the same month.
    axisX->setFormat(to - from > 300 * DayMs ? QStringLiteral("yyyy/M") : QStringLiteral("M/d"));
    axisX->setTickCount(7);
    axisX->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
    axisX->setLabelsFont(QFont(DesignFace, 8));
    auto *axisY = new QValueAxis;
    // A little room below 0 and above 100, so marks there show whole; lines every 20.
    axisY->setRange(-5, 105);
    // Ticks are counted from the anchor 0, giving lines at 0, 20 and so on to 100; counted from
    // the lower end they would start at -5.
    axisY->setTickType(QValueAxis::TicksDynamic);
    axisY->setTickAnchor(0);
    axisY->setTickInterval(20);
    axisY->setLabelFormat(QStringLiteral("%d"));
    axisY->setLabelsFont(QFont(DesignFace, 8));
    axisY->setTitleText(QStringLiteral("てん"));
    axisY->setTitleFont(QFont(DesignFace, 8));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    // Both axes and the series must already belong to the chart here. The pass line is attached
    // too, so its height is measured on the same score scale as the marks.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    }
    return {chart, tests, practice};
}
