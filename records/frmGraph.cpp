/*
 * Shows one child's scores as a chart above a table of kinds, and saves that chart as a PNG. The
 * constructor makes the controls and then calls Load, which streams the history of
 * App().CurrentPlayer into a ProgressCount and hands the finished Progress to BuildChart and
 * FillTable. The history is read this once: a saved picture is taken from the chart view as it
 * stands. CurrentPlayer and CurrentName must therefore be set before the form is made.
 */
#include "records/frmGraph.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Layout.h"
#include "core/Navigator.h"
#include "core/ScreenParts.h"
#include "core/Services.h"
#include "core/TextCodec.h"
#include "core/Waits.h"
#include "core/WholeFile.h"
#include "progress/ProgressChart.h"
#include "progress/RecordTexts.h"
#include "study/Kinds.h"

#include <QBuffer>
#include <QChartView>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QScatterSeries>
#include <QTableWidget>

frmGraph::frmGraph()
{
    setObjectName(QStringLiteral("frmGraph"));
    SetBackColour(this, QColor(0, 128, 255));
    HelpContextID = 36;

    lblName = MakeLabel(this, QStringLiteral("lblName"), QString(), 240, 90, 15, true);
    SetTransparent(lblName, QColor(255, 255, 160));
    lblPlace = MakeLabel(this, QStringLiteral("lblPlace"), QString(), 240, 600, 11, true);
    SetTransparent(lblPlace, Qt::white);

    chartView = new QChartView(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setAccessibleName(QStringLiteral("てんすうの グラフ"));
    chartView->setRenderHint(QPainter::Antialiasing);
    PlaceTwips(chartView, 120, 1020, 9480, 3300);
    // Made after the chart view so that it lies on top of it, centred across its width: 2400 +
    // 4920 / 2 and 120 + 9480 / 2 are both 4860.
    lblEmpty = MakeBox(this, QStringLiteral("lblEmpty"), 2400, 1980, 4920, 600, 14, true);
    SetOpaque(lblEmpty, Qt::white);
    SetCaption(lblEmpty, QStringLiteral("まだ きろくが ないよ"));

    // The rows are all there from the start, one for each kind. The seven columns must keep the
    // order in which KindCells returns its texts.
    tblKinds = new QTableWidget(KindCount, 7, this);
    tblKinds->setObjectName(QStringLiteral("tblKinds"));
    tblKinds->setAccessibleName(QStringLiteral("しゅるいごとの せいせき（にがてな じゅん）"));
    tblKinds->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblKinds->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblKinds->setSelectionMode(QAbstractItemView::SingleSelection);
    tblKinds->verticalHeader()->hide();
    tblKinds->setHorizontalHeaderLabels({QStringLiteral("しゅるい（にがてな じゅんに ならべたよ）"),
                                         QStringLiteral("した\nかいすう"), QStringLiteral("しけん\nごうかく"),
                                         QStringLiteral("さいこう\nてん"), QStringLiteral("さいごの\nてん"),
                                         QStringLiteral("へいきん\nじかん"), QStringLiteral("さいごに\nしたひ")});
    tblKinds->setFont(QFont(DesignFace, 9));
    tblKinds->setWordWrap(true);
    PlaceTwips(tblKinds, 120, 4380, 9480, 2220);

    cmdSavePng = MakeButton(this, QStringLiteral("cmdSavePng"), QStringLiteral("がぞうでほぞん"), 360, 6660, 2640, 540, 12);
    cmdSavePng->setAccessibleName(QStringLiteral("グラフを がぞうで ほぞん"));
    cmdCancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("もどる"), 7560, 6660, 1800, 540, 14);
    cmdCancel->setAccessibleName(QStringLiteral("せいせきひょうに もどる"));

    On(cmdSavePng, &QPushButton::clicked, &frmGraph::cmdSavePng_Click);
    On(cmdCancel, &QPushButton::clicked, &frmGraph::cmdCancel_Click);

    Load();
}

qint64 frmGraph::ChartTime(const ScorePoint &point)
{
    return ProgressChartTime(point);
}

// Position 0 and a number that is no kind both read as the start. Position 5 with 2 laps gives the
// sentence for the fifth place and then the one for two laps; with 0 laps the second is left off.
// The title goes in with the last arg, so a percent sign in it is not taken for a place marker.
QString frmGraph::PlaceWords(int position, int laps)
{
    QString words = position > 0 && IsKind(position)
                        ? QStringLiteral("しまの %1ばんめ「%2」まで すすんだよ。")
                              .arg(position)
                              .arg(KindName(position))
                        : QStringLiteral("しまの スタートに いるよ。");
    if (laps > 0)
        words += QStringLiteral(" しまを %1しゅう したよ。").arg(laps);
    return words;
}

// Returns seven texts in the order of the table's headings. An untried kind gets the word for "not
// yet" and five dashes, so that its empty figures do not pass for scores of 0. An average of 75
// seconds shows as 01:15.
QStringList frmGraph::KindCells(const KindProgress &k)
{
    const QString title = QStringLiteral("%1 %2").arg(k.kind).arg(KindName(k.kind));
    if (!k.tried())
        return {title, QStringLiteral("まだ"), QStringLiteral("－"), QStringLiteral("－"), QStringLiteral("－"),
                QStringLiteral("－"), QStringLiteral("－")};
    return {title,
            QStringLiteral("%1かい").arg(k.sets),
            QStringLiteral("%1かい").arg(k.testsPassed),
            QString::number(k.best),
            QString::number(k.last),
            MinutesSeconds(k.averageSeconds),
            k.lastDate.isValid() ? k.lastDate.toString(QStringLiteral("yyyy/MM/dd")) : QStringLiteral("？")};
}

void frmGraph::Load()
{
    // FillTable measures the table in pixels, so the layout is scaled before it runs.
    ScaleLayout(this);
    const QString name = TrimSpaces(App().CurrentName);
    SetCaption(lblName, name + QStringLiteral(" の グラフ"));

    // Summarised as it is read: the view holds its points, never the history.
    ProgressCount count;
    // A failed read does not stop the screen: the records added up to then are still summed and
    // shown, and the message comes last, over a filled form.
    const bool read = ForEachHistoryRecord(App().CurrentPlayer, [&count](const HistoryRecord &r) { count.Add(r); })
                      != FileRead::Unreadable;
    const Progress progress = count.Finish();
    SetCaption(lblPlace, PlaceWords(progress.position, progress.laps));
    BuildChart(progress);
    FillTable(progress);
    // The notice needs both series empty; a child who has only practised sees the chart.
    lblEmpty->setVisible(progress.tests.isEmpty() && progress.practice.isEmpty());
    if (!read)
        ShowMessage(this, QStringLiteral("せいせきの きろくが よめませんでした。"));
}

void frmGraph::BuildChart(const Progress &progress)
{
    const ProgressChart chart = MakeProgressChart(progress, App().PassMark, Services::clock().now());
    seriesTests = chart.tests;
    seriesPractice = chart.practice;
    // The view takes ownership of the chart here, so the form must not delete it.
    chartView->setChart(chart.chart);
}

void frmGraph::FillTable(const Progress &progress)
{
    const QList<KindProgress> rows = WeakestFirst(progress);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = KindCells(rows[r]);
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter));
            // The table owns the item from here on and deletes it when another takes its cell.
            tblKinds->setItem(r, c, item);
        }
    }
    // The numbers take the width of their two-line headings; the title the rest, on two lines when long.
    const int widths[] = {0, 825, 825, 825, 825, 825, 1230};
    // The title column gets what the others leave: they take 5 * 825 + 1230 = 5355 of the 9480
    // twips, which leaves 4125 less the frame and a scroll bar. The bar's width is held back
    // whether it shows or not, so its appearance does not push the last column out of view.
    int title = tblKinds->width() - 2 * tblKinds->frameWidth()
                - tblKinds->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tblKinds);
    for (int c = 1; c < tblKinds->columnCount(); ++c) {
        tblKinds->setColumnWidth(c, Px(widths[c]));
        // The subtraction uses the same rounded pixels as the column, so rounding cannot make the
        // columns add up to more than the table.
        title -= Px(widths[c]);
    }
    tblKinds->setColumnWidth(0, title);
    // Wrapped text needs its final column width before its height is known, so the rows are sized
    // last.
    tblKinds->resizeRowsToContents();
}

QImage frmGraph::ChartPicture() const
{
    const QString name = TrimSpaces(App().CurrentName);
    const QDate today = Services::clock().now().date();
    const QString title = QStringLiteral("もれぽ１ てんすうの グラフ");
    // Both values go in with one arg call, so a "%2" inside a child's name stays as it is.
    const QString line = QStringLiteral("なまえ：%1　　%2").arg(name, today.toString(QStringLiteral("yyyy年M月d日")));

    const QPixmap chart = chartView->grab();
    // On a scaled display the grab has more pixels than logical units: at a ratio of 1.5, 900
    // pixels are 600 units. Sizes and text are worked out in units and the image is made in
    // pixels, so the chart is copied at full sharpness.
    const qreal ratio = chart.devicePixelRatio();
    const QFont titleFont(DesignFace, 14, QFont::Bold);
    const QFont lineFont(DesignFace, 11);
    const int margin = 8;
    const int titleHeight = QFontMetrics(titleFont).height();
    const int header = margin + titleHeight + 4 + QFontMetrics(lineFont).height() + margin;
    const QSize logical(qRound(chart.width() / ratio), qRound(chart.height() / ratio) + header);

    QImage picture(qRound(logical.width() * ratio), qRound(logical.height() * ratio), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, so the strip behind the text must be filled.
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the image is changed by setText and returned.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::black);
        painter.setFont(titleFont);
        painter.drawText(QRect(margin, margin, logical.width() - 2 * margin, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         title);
        painter.setFont(lineFont);
        painter.drawText(QRect(margin, margin + titleHeight + 4, logical.width() - 2 * margin, header - titleHeight - 4 - margin),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        painter.drawPixmap(QPoint(0, header), chart);
    }
    // What a picture viewer or a search shows without looking at the pixels.
    picture.setText(QStringLiteral("Title"), title);
    picture.setText(QStringLiteral("Author"), name);
    picture.setText(QStringLiteral("Creation Time"), today.toString(Qt::ISODate));
    picture.setText(QStringLiteral("Software"), QStringLiteral("もれぽ１"));
    return picture;
}

void frmGraph::cmdSavePng_Click()
{
    const QString name = TrimSpaces(App().CurrentName);
    QString fileName = name + QStringLiteral("のグラフ.png");
    // A slash in the name would be read as a folder: "A/B" is offered as "A_B" instead.
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString path = AskSaveName(this, QStringLiteral("グラフを がぞうで ほぞん"), QDir::home().filePath(fileName),
                                     QStringLiteral("PNG (*.png)"));
    if (path.isEmpty())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is made in memory first, and the file is written only if that succeeded, so a failed
    // encoding leaves an existing file at the path untouched.
    const bool saved = ChartPicture().save(&buffer, "PNG") && WriteWholeFile(path, png, NewFile::AsUmask);
    ShowMessage(this, saved ? QStringLiteral("グラフを がぞうに ほぞんしました。\n%1").arg(path)
                            : QStringLiteral("グラフの がぞう（%1）を ほぞんできませんでした。べつの ばしょか なまえを "
                                             "えらんで、もういちど ためしてください。せいせきの きろくは そのまま のこっています。")
                                  .arg(path));
}

void frmGraph::cmdCancel_Click()
{
    ShowScreen(QStringLiteral("frmSeiseki2"), this);
}
