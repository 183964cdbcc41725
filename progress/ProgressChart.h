#pragma once
// The progress chart of one child: every set's score over time, tests and
// practice apart, the pass mark as a dashed line. The record pages' グラフ and
// the teacher's window show the same chart.
#include "progress/KindProgress.h"

#include <QDateTime>

class QChart;
class QScatterSeries;

struct ProgressChart {
    QChart *chart = nullptr;  // the caller owns it (a QChartView takes it)
    QScatterSeries *tests = nullptr;
    QScatterSeries *practice = nullptr;
};

// Score columns of the chart: about two points each for a series, at most.
inline constexpr int ProgressChartColumns = 200;

// `now` places an empty chart's week.
ProgressChart MakeProgressChart(const Progress &progress, int passMark, const QDateTime &now);

// The chart's time of a point (milliseconds since the epoch).
qint64 ProgressChartTime(const ScorePoint &point);
