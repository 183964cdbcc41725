#pragma once
// One child's progress for the guardian, read from the history file only: the
// score of every stored set over time (tests and practice apart, the pass
// mark as a line), the 25 kinds weakest first, and the island position and
// laps in words. The chart can be saved as a PNG picture.
#include "core/Form.h"
#include "progress/ProgressChart.h"

#include <QStringList>

class QChartView;
class QImage;
class QLabel;
class QPushButton;
class QScatterSeries;
class QTableWidget;

class frmGraph : public Form {
    Q_OBJECT
public:
    frmGraph();

    // Score columns of the chart: about two points each for a series, at most.
    static constexpr int ChartColumns = ProgressChartColumns;

    QLabel *lblName;
    QLabel *lblPlace;
    QLabel *lblEmpty;
    QChartView *chartView;
    QScatterSeries *seriesTests;
    QScatterSeries *seriesPractice;
    QTableWidget *tblKinds;
    QPushButton *cmdSavePng;
    QPushButton *cmdCancel;

    void cmdSavePng_Click();
    void cmdCancel_Click();

    // The cells of a kind's row of the table.
    static QStringList KindCells(const KindProgress &kind);
    // The island position and laps in words.
    static QString PlaceWords(int position, int laps);
    // The chart's time of a point (milliseconds since the epoch).
    static qint64 ChartTime(const ScorePoint &point);
    // The chart as a picture to keep: a title, the child's name and the day
    // above it, the same in the PNG's text fields.
    QImage ChartPicture() const;

protected:
    void BackAction() override { cmdCancel_Click(); }

private:
    void Load();
    void BuildChart(const Progress &progress);
    void FillTable(const Progress &progress);
};
