// The progress view of one child: opened from the record pages and back, its
// chart's points (tests and practice apart, the pass mark as a line), its
// table weakest first, the island in words, 0 to 50,000 sets, the chart
// saved as a PNG, and a data folder left as it was.
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Navigator.h"
#include "records/frmGraph.h"
#include "records/frmSeiseki2.h"
#include "tests/common/FolderBytes.h"
#include "tests/common/FullDisk.h"
#include "tests/common/ShownScreens.h"
#include "tests/common/TestEnvironment.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QtTest>

namespace {

constexpr StudyMode Test = StudyMode::Test, Practice = StudyMode::Practice;

// Ten problems, ten answers and 90 seconds are fixed, so a score is ten times the correct answers:
// 9 gives 90. The passed flag is set by hand and not worked out from the score. Stamps are 16
// characters with a space at the end.
HistoryRecord Set(StudyMode mode, int kind, const QString &stamp, int correct, bool passed)
{
    return HistoryRecord{mode, qint16(kind), stamp, 10, 10, qint16(correct), 90, passed};
}

// The encoded records follow each other in list order with nothing before or between them, which
// is the form the history file is written in here.
QByteArray Bytes(const QList<HistoryRecord> &records)
{
    QByteArray bytes;
    for (const HistoryRecord &r : records)
        bytes += EncodeHistory(r);
    return bytes;
}

// Days are in June 2026 and times are local, to match the stamps of the records; the chart's x
// values are compared with these milliseconds exactly.
qint64 Ms(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 6, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

QList<QPointF> Points(const QXYSeries *series)
{
    return series->points();
}

// item() returns null for a cell never filled, so this needs a table with an item in the first
// column of each row.
QStringList FirstColumn(const QTableWidget *table)
{
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r)
        cells << table->item(r, 0)->text();
    return cells;
}

}  // namespace

// The screen takes its child and pass mark from App() and its sets from the data folder, so a test
// must write the history before it constructs frmGraph.
class TestGraph : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        App().PlayerCount = 2;
        App().CurrentPlayer = 2;
        // The name carries padding as a stored name does; the heading and the suggested file name
        // are expected without it.
        App().CurrentName = QStringLiteral("ゆうと      ");
        App().PassMark = 70;
    }
    void cleanup()
    {
        // Screens opened through ShowScreen are closed first, while the environment they were
        // opened under still exists.
        CloseAll();
        env.reset();
    }

    void opensFromTheRecordPagesAndGoesBack()
    {
        ShowScreen(QStringLiteral("frmSeiseki2"), nullptr);
        // The cast gives null when the screen is not the one shown, and the check after it then
        // ends the test before the pointer is used.
        auto *pages = qobject_cast<frmSeiseki2 *>(ShownScreen(QStringLiteral("frmSeiseki2")));
        QVERIFY(pages);
        QCOMPARE(pages->cmdGraph->accessibleName(), QStringLiteral("グラフを みる"));
        QTest::mouseClick(pages->cmdGraph, Qt::LeftButton);
        auto *graph = qobject_cast<frmGraph *>(ShownScreen(QStringLiteral("frmGraph")));
        QVERIFY(graph);
        QCOMPARE(graph->lblName->text(), QStringLiteral("ゆうと の グラフ"));
        // The casts give the list one element type, which a braced list of different widget
        // classes would not have.
        for (QWidget *control : {static_cast<QWidget *>(graph->cmdSavePng), static_cast<QWidget *>(graph->cmdCancel),
                                 static_cast<QWidget *>(graph->chartView), static_cast<QWidget *>(graph->tblKinds)})
            QVERIFY(!control->accessibleName().isEmpty());
        // From this click on the graph is no longer a shown screen, so its pointer is not used
        // again; what is shown is looked up by name.
        QTest::mouseClick(graph->cmdCancel, Qt::LeftButton);
        QVERIFY(ShownScreen(QStringLiteral("frmSeiseki2")));
        QVERIFY(!ShownScreen(QStringLiteral("frmGraph")));
    }

    void noSets()
    {
        // Taken before the screen is constructed, so that a file made or changed while it loads
        // shows up as a difference.
        const auto before = FolderBytes(env->programDir());
        frmGraph screen;
        // The screen is constructed but never shown, and a child of an unshown window is not
        // visible in any case. isHidden() still tells whether the label itself was hidden.
        QVERIFY(!screen.lblEmpty->isHidden());
        QVERIFY(Points(screen.seriesTests).isEmpty() && Points(screen.seriesPractice).isEmpty());
        QCOMPARE(screen.lblPlace->text(), QStringLiteral("しまの スタートに いるよ。"));
        // With no sets no kind is weaker than another, so the rows keep the order of the kinds:
        // row 0 begins with 1.
        for (int r = 0; r < KindCount; ++r) {
            QCOMPARE(screen.tblKinds->item(r, 0)->text().section(QLatin1Char(' '), 0, 0), QString::number(r + 1));
            QCOMPARE(screen.tblKinds->item(r, 1)->text(), QStringLiteral("まだ"));
        }
        QCOMPARE(FolderBytes(env->programDir()), before);  // the missing history is not made
        QVERIFY(env->messages->calls.isEmpty());
    }

    void aKnownHistory()
    {
        env->writeFile(QStringLiteral("Kiroku11.dat"),
                       Bytes({Set(Test, 1, QStringLiteral("20260601 090000 "), 9, true),
                              Set(Practice, 2, QStringLiteral("20260601 093000 "), 4, false),
                              Set(Test, 2, QStringLiteral("20260602 100000 "), 6, false),
                              Set(Practice, 2, QStringLiteral("20260603 170500 "), 10, true)}));
        const auto before = FolderBytes(env->programDir());
        frmGraph screen;
        QVERIFY(screen.lblEmpty->isHidden());
        // Nine right of ten is 90 and six is 60. The extra parentheses keep the commas inside the
        // braces from splitting the macro's arguments.
        QCOMPARE(Points(screen.seriesTests), (QList<QPointF>{{qreal(Ms(1, 9, 0)), 90}, {qreal(Ms(2, 10, 0)), 60}}));
        QCOMPARE(Points(screen.seriesPractice), (QList<QPointF>{{qreal(Ms(1, 9, 30)), 40}, {qreal(Ms(3, 17, 5)), 100}}));
        // Different shapes keep tests and practice apart even where the two colours look alike.
        QCOMPARE(screen.seriesTests->markerShape(), QScatterSeries::MarkerShapeCircle);
        QCOMPARE(screen.seriesPractice->markerShape(), QScatterSeries::MarkerShapeRectangle);
        QVERIFY(screen.seriesTests->color() != screen.seriesPractice->color());
        QLineSeries *pass = nullptr;
        // The type is checked before the static_cast because the chart also holds the scatter
        // series, which are not QLineSeries.
        for (QAbstractSeries *series : screen.chartView->chart()->series())
            if (series->type() == QAbstractSeries::SeriesTypeLine)
                pass = static_cast<QLineSeries *>(series);
        QVERIFY(pass);
        QCOMPARE(pass->count(), 2);
        QCOMPARE(pass->at(0).y(), 70.0);
        QCOMPARE(pass->at(1).y(), 70.0);
        // The line spans tests and practice together: it starts before the first set, a test, and
        // ends after the last, a practice.
        QVERIFY(pass->at(0).x() < Ms(1, 9, 0) && pass->at(1).x() > Ms(3, 17, 5));

        // Kind 2 never passed as a test comes first, kind 1 passed next, then the untried in order.
        const QStringList kinds = FirstColumn(screen.tblKinds);
        // The space after the number matters: "2" alone would also match the rows of kinds 20 to
        // 25.
        QVERIFY(kinds[0].startsWith(QStringLiteral("2 ")));
        QVERIFY(kinds[1].startsWith(QStringLiteral("1 ")));
        QVERIFY(kinds[2].startsWith(QStringLiteral("3 ")));
        QVERIFY(kinds[24].startsWith(QStringLiteral("25 ")));
        QStringList second;
        for (int c = 0; c < 7; ++c)
            second << screen.tblKinds->item(0, c)->text();
        // Tests and practice count together as three sets, yet the next cell is 0 although a
        // practice was passed. Neither 100 is an average, since 60, 40 and 100 would give about
        // 67. The 90 seconds read 01:30, and the date is that of the latest set.
        QCOMPARE(second.mid(1), (QStringList{QStringLiteral("3かい"), QStringLiteral("0かい"), QStringLiteral("100"),
                                             QStringLiteral("100"), QStringLiteral("01:30"), QStringLiteral("2026/06/03")}));
        QCOMPARE(screen.tblKinds->item(2, 1)->text(), QStringLiteral("まだ"));
        // Kind 2 was passed in practice only, and that does not move the child on from the first
        // place.
        QCOMPARE(screen.lblPlace->text(), QStringLiteral("しまの 1ばんめ「もののかず１」まで すすんだよ。"));
        QCOMPARE(FolderBytes(env->programDir()), before);
    }

    void placeWords_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("laps");
        QTest::addColumn<QString>("words");
        QTest::newRow("start") << 0 << 0 << QStringLiteral("しまの スタートに いるよ。");
        // Laps are told in a second sentence, which is left out when there are none. Position 0 is
        // the start even after two laps.
        QTest::newRow("after a lap") << 0 << 2 << QStringLiteral("しまの スタートに いるよ。 しまを 2しゅう したよ。");
        QTest::newRow("on the way") << 7 << 1
                                    << QStringLiteral("しまの 7ばんめ「かずのじゅんばん２(なんばんめ)」まで すすんだよ。 しまを 1しゅう したよ。");
    }
    void placeWords()
    {
        QFETCH(int, position);
        QFETCH(int, laps);
        QFETCH(QString, words);
        QCOMPARE(frmGraph::PlaceWords(position, laps), words);
    }

    void fiftyThousandSetsAreSampled()
    {
        QList<HistoryRecord> history;
        for (int i = 0; i < 50000; ++i) {
            // The sets are half an hour apart, so the stamps rise through the list and no two sets
            // of the chart share a time.
            const QDateTime at = QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 1800);
            // Even numbers are tests and odd ones practice, 25,000 of each. The kinds take turns,
            // so each gets 50,000 / 25 = 2,000 sets.
            history << Set(i % 2 ? Practice : Test, i % KindCount + 1, at.toString(QStringLiteral("yyyyMMdd HHmmss ")), i % 11, i % 3 == 0);
        }
        env->writeFile(QStringLiteral("Kiroku11.dat"), Bytes(history));
        frmGraph screen;
        // Each series may hold at most two points for each column of the chart, however long the
        // history is.
        QVERIFY(screen.seriesTests->count() > 0 && screen.seriesTests->count() <= 2 * frmGraph::ChartColumns);
        QVERIFY(screen.seriesPractice->count() > 0 && screen.seriesPractice->count() <= 2 * frmGraph::ChartColumns);
        // Only the chart is thinned out; the table still counts every set. Each kind has 2,000, so
        // it does not matter which one is weakest and comes first.
        QCOMPARE(screen.tblKinds->item(0, 1)->text(), QStringLiteral("2000かい"));
    }

    void savesTheChartAsPng()
    {
        QTemporaryDir out;
        env->writeFile(QStringLiteral("Kiroku11.dat"), Bytes({Set(Test, 1, QStringLiteral("20260601 090000 "), 9, true)}));
        frmGraph screen;
        const auto before = FolderBytes(env->programDir());
        // One queued answer serves one opening of the dialog; with none queued the dialog counts
        // as cancelled.
        env->fileDialog->answers.enqueue(out.filePath(QStringLiteral("g.png")));
        QTest::mouseClick(screen.cmdSavePng, Qt::LeftButton);
        QCOMPARE(env->fileDialog->calls.size(), 1);
        QVERIFY(env->fileDialog->calls[0].suggested.endsWith(QStringLiteral("/ゆうとのグラフ.png")));
        QImage saved(out.filePath(QStringLiteral("g.png")), "PNG");
        // The chart whole under a heading that says whose it is, and when.
        const QImage chart = screen.chartView->grab().toImage();
        // A picture that failed to load has width 0 and stops here. What the file has in height
        // beyond the chart is its heading.
        QCOMPARE(saved.width(), chart.width());
        const int header = saved.height() - chart.height();
        QVERIFY(header > 20);
        // QImage's comparison also looks at the pixel format, so the grabbed chart is converted to
        // the format of the loaded one first.
        QCOMPARE(saved.copy(0, header, chart.width(), chart.height()), chart.convertToFormat(saved.format()));
        int inked = 0;
        // Dark pixels are counted to show that words were really drawn in the heading and that it
        // is not just blank space.
        for (int y = 0; y < header; ++y)
            for (int x = 0; x < saved.width(); ++x)
                inked += qGray(saved.pixel(x, y)) < 128;
        QVERIFY2(inked > 200, qPrintable(QString::number(inked)));
        QCOMPARE(saved.text(QStringLiteral("Title")), QStringLiteral("もれぽ１ てんすうの グラフ"));
        QCOMPARE(saved.text(QStringLiteral("Author")), QStringLiteral("ゆうと"));
        QCOMPARE(saved.text(QStringLiteral("Creation Time")), QStringLiteral("2026-06-01"));
        QCOMPARE(env->messages->calls.size(), 1);
        QCOMPARE(FolderBytes(env->programDir()), before);

        // A full disk: said so, and the picture already there stays whole.
        env->fileDialog->answers.enqueue(out.filePath(QStringLiteral("g.png")));
        // Taken with the first picture in place, so the comparison after the failure covers its
        // bytes and any leftover file beside it.
        const auto first = FolderBytes(out.path());
        {
            // The disk is full only as long as this object lives, so the block must end before the
            // later steps.
            FullDisk full;
            QTest::mouseClick(screen.cmdSavePng, Qt::LeftButton);
        }
        QCOMPARE(env->messages->calls.size(), 2);
        QVERIFY(env->messages->calls[1].text.contains(QStringLiteral("ほぞんできませんでした")));
        QCOMPARE(FolderBytes(out.path()), first);

        QTest::mouseClick(screen.cmdSavePng, Qt::LeftButton);  // cancelled: nothing more
        QCOMPARE(env->messages->calls.size(), 2);
    }
};

QTEST_MAIN(TestGraph)
#include "tst_graph.moc"
