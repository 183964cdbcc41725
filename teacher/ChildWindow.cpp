/*
 * Builds the window for one child and fills it in stages. showReading puts up the name and a
 * waiting line and empties the table; showChild runs the same step first, then fills the summary
 * line, the chart and the table of wrong problems from the ChildView. showRefusal replaces only
 * the summary line. Row heights depend on column widths, so fitRows runs after each fill and again
 * whenever a header section changes width.
 */
#include "teacher/ChildWindow.h"

#include "core/Services.h"
#include "core/WordLines.h"
#include "progress/KindProgress.h"
#include "progress/ProgressChart.h"
#include "study/Phrases.h"
#include "teacher/PupilRows.h"

#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

ChildWindow::ChildWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChildWindow"));
    setModal(false);
    resize(900, 700);
    auto *layout = new QVBoxLayout(this);
    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    lblName->setFont(big);
    lblPlace = new QLabel(this);
    lblPlace->setObjectName(QStringLiteral("lblPlace"));
    lblPlace->setWordWrap(true);
    layout->addWidget(lblName);
    layout->addWidget(lblPlace);

    auto *split = new QSplitter(Qt::Vertical, this);
    chartView = new QChartView(split);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setAccessibleName(QStringLiteral("点数のグラフ"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumHeight(220);
    tblWrong = new QTableWidget(0, 5, split);
    tblWrong->setObjectName(QStringLiteral("tblWrong"));
    tblWrong->setAccessibleName(QStringLiteral("まちがえた問題（新しい順）"));
    tblWrong->setHorizontalHeaderLabels({QStringLiteral("日時"), QStringLiteral("種類"), QStringLiteral("問題"),
                                         QStringLiteral("子どもの答え"), QStringLiteral("正しい答え")});
    tblWrong->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblWrong->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblWrong->verticalHeader()->hide();
    tblWrong->setWordWrap(true);
    // The delegate lays out text by the breaks stored under WordBreaksRole. A view doesn't own its
    // delegate, so the table is made its parent to have it deleted along with it.
    tblWrong->setItemDelegate(new WordLinesDelegate(tblWrong));
    tblWrong->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // A narrower column wraps its text into more lines, so every width change has to measure the
    // rows again.
    connect(tblWrong->horizontalHeader(), &QHeaderView::sectionResized, this, &ChildWindow::fitRows);
    split->addWidget(chartView);
    split->addWidget(tblWrong);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

// Also the first step of showChild. Setting the row count to 0 deletes the old items, so one
// child's problems never stand under another's name.
void ChildWindow::showReading(int pupil, const QString &name)
{
    pupil_ = pupil;
    setWindowTitle(QStringLiteral("%1 さんの記録 — もれぽ１ 先生の画面").arg(name));
    lblName->setText(QStringLiteral("%1 さん").arg(name));
    lblPlace->setText(QStringLiteral("学校のサーバーから 読んでいます…"));
    tblWrong->setRowCount(0);
}

void ChildWindow::showChild(int pupil, const QString &name, const ChildView &child, int passMark)
{
    showReading(pupil, name);
    const Progress progress = SummariseHistory(child.sets);
    lblPlace->setText(QStringLiteral("島の場所: %1　　記録: %2回（しけん %3回・れんしゅう %4回）　　まちがえた問題: %5問")
                          .arg(PlaceText(progress.position, progress.laps))
                          .arg(child.sets.size())
                          .arg(progress.tests.size())
                          .arg(progress.practice.size())
                          .arg(child.wrong.size()));
    // The view lets go of the chart it had without deleting it.
    QChart *shown = chartView->chart();
    // The old chart is fetched before this swap because chart() returns the new one afterwards,
    // and it is deleted only once the view has let go of it.
    chartView->setChart(MakeProgressChart(progress, passMark, Services::clock().now()).chart);
    delete shown;
    // The rows must exist before setItem can place anything in them.
    tblWrong->setRowCount(int(child.wrong.size()));
    for (int r = 0; r < child.wrong.size(); ++r) {
        const WrongProblem &w = child.wrong[r];
        // One text per column, in the order of the header labels. The time is turned into local
        // time, and an empty answer gets its own words so that the cell is not blank.
        const QStringList cells{w.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                KindText(w.kind) + (w.mode == StudyMode::Test ? QStringLiteral("（しけん）")
                                                                               : QStringLiteral("（れんしゅう）")),
                                w.question, w.given.isEmpty() ? QStringLiteral("（答えなし）") : w.given, w.right};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c >= 2)  // a problem's sentence and its answers break between phrases
                item->setData(WordBreaksRole, QVariant::fromValue(PhraseBreaks(cells[c])));
            tblWrong->setItem(r, c, item);
        }
    }
    // The time and the kind on one line each; the problem takes the rest.
    const QFontMetrics metrics(tblWrong->font());
    // Room for the text margin on both sides plus 2 pixels of slack.
    const int margin = 2 * WordLinesDelegate::TextMargin(tblWrong) + 2;
    // Starting from the heading's width keeps the heading readable when the kinds are short or the
    // table is empty.
    int kindWidth = metrics.horizontalAdvance(tblWrong->horizontalHeaderItem(1)->text());
    for (int r = 0; r < tblWrong->rowCount(); ++r)
        kindWidth = std::max(kindWidth, metrics.horizontalAdvance(tblWrong->item(r, 1)->text()));
    // The sample has the same form as the stamps in this column, so one measurement serves all
    // rows.
    tblWrong->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("2026-12-31 23:59")) + margin);
    // The kind column is capped at 22 hiragana: at 14 pixels each that is 308 plus the margin.
    // Longer titles wrap and make the row taller instead.
    tblWrong->setColumnWidth(1, std::min(kindWidth, 22 * metrics.horizontalAdvance(QChar(0x3042))) + margin);
    // Needed even though resizing calls it too: when the new widths equal the old ones no signal
    // comes, and the new rows would keep their default height.
    fitRows();
}

// Sets each row to the height of its cell with the most lines, using the same word and phrase
// breaks that the cells carry.
void ChildWindow::fitRows()
{
    const int margin = WordLinesDelegate::TextMargin(tblWrong);
    const int lineHeight = LineHeight(tblWrong->font());
    for (int r = 0; r < tblWrong->rowCount(); ++r) {
        // Starting at 1 gives a row whose cells are all empty the height of one line.
        qsizetype lines = 1;
        for (int c = 0; c < tblWrong->columnCount(); ++c)
            if (const QTableWidgetItem *item = tblWrong->item(r, c))
                lines = std::max(lines, WordLines(item->text(), item->data(WordBreaksRole).value<QList<int>>(),
                                                  tblWrong->font(), tblWrong->columnWidth(c) - 2 * margin)
                                            .size());
        // Three lines of 20 pixels with a margin of 4 make 3 * 20 + 2 * 4 = 68.
        tblWrong->setRowHeight(r, int(lines) * lineHeight + 2 * margin);
    }
}

void ChildWindow::showRefusal(const QString &text)
{
    lblPlace->setText(text);
}
