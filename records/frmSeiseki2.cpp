/*
 * Lists the current player's stored sets ten to a page, and leads on to the graph and the CSV
 * export. A page turn sets PageNo and RecordsRead, then calls ReadRecordPage to fetch PageRecords
 * and ShowRecordPage to draw them, always in that order. RecordsRead has two meanings in turn:
 * before the read it is the number of records to skip, after it the number up to the end of this
 * page. HistoryEnded, set by the read, decides whether the next button is shown.
 */
#include "records/frmSeiseki2.h"

#include "records/HistoryCsv.h"
#include "progress/RecordTexts.h"
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Grid.h"
#include "core/Layout.h"
#include "core/Module1.h"
#include "study/Kinds.h"
#include "core/Navigator.h"
#include "core/ScreenParts.h"
#include "core/Services.h"
#include "core/Tallies.h"
#include "core/TextCodec.h"
#include "core/Waits.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// The grid's 11 rows are the heading and these ten, so the grid's size and the row heights in Load
// must change along with it.
constexpr int PageSize = 10;

}  // namespace

frmSeiseki2::frmSeiseki2()
{
    setObjectName(QStringLiteral("frmSeiseki2"));
    SetBackColour(this, QColor(0, 128, 255));

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("もれぽになれるかな!?"), 360, 120, 22, true);
    lblName = MakeLabel(this, QStringLiteral("lblName"), QString(), 480, 840, 15, true);
    SetTransparent(lblName, QColor(255, 255, 160));

    msgSeiseki = new Grid(11, 8, this);
    msgSeiseki->setObjectName(QStringLiteral("msgSeiseki"));
    SetMark(msgSeiseki, "1");
    // Small type in narrow columns: a header that does not fit takes two lines.
    msgSeiseki->setFont(QFont(DesignFace, 8));
    msgSeiseki->setTextElideMode(Qt::ElideNone);
    msgSeiseki->setWordWrap(true);
    PlaceTwips(msgSeiseki, 240, 1380, 9240, 4740);

    cmdPrev = MakeButton(this, QStringLiteral("cmdPrev"), QStringLiteral("まえのページ"), 360, 6420, 2160, 600, 12);
    cmdNext = MakeButton(this, QStringLiteral("cmdNext"), QStringLiteral("つぎのページ"), 2760, 6420, 2160, 600, 12);
    cmdCancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("もどる"), 7560, 6420, 1800, 600, 14);
    cmdGraph = MakeButton(this, QStringLiteral("cmdGraph"), QStringLiteral("グラフ"), 5640, 660, 1800, 600, 12);
    cmdGraph->setAccessibleName(QStringLiteral("グラフを みる"));
    cmdCsv = MakeButton(this, QStringLiteral("cmdCsv"), QStringLiteral("CSVでほぞん"), 7560, 660, 1800, 600, 12);
    cmdCsv->setAccessibleName(QStringLiteral("せいせきを CSVファイルに ほぞん"));

    On(cmdNext, &QPushButton::clicked, &frmSeiseki2::cmdNext_Click);
    On(cmdPrev, &QPushButton::clicked, &frmSeiseki2::cmdPrev_Click);
    On(cmdCancel, &QPushButton::clicked, &frmSeiseki2::cmdCancel_Click);
    On(cmdGraph, &QPushButton::clicked, &frmSeiseki2::cmdGraph_Click);
    On(cmdCsv, &QPushButton::clicked, &frmSeiseki2::cmdCsv_Click);

    Load();
}

// Returns eight texts in the order of the headings in Load. The number is padded to four places,
// so 7 becomes three spaces and a 7. The first eight characters of the stamp are its date, as in
// the sample 20260101 that Load fits the column to.
QStringList frmSeiseki2::RecordCells(int number, const HistoryRecord &r)
{
    const int score = RecordScore(r);
    // A record the recount skips as damaged says so, rather than passing for a set.
    const bool damaged = !IsValidHistory(r);
    return {QStringLiteral("%1").arg(number, 4),
            damaged ? QStringLiteral("（こわれた きろく）") : KindTitle(r.Kind),
            QString::number(r.Kind),
            ModeText(r.Mode),
            r.Stamp.left(8),
            QString::number(score),
            MinutesSeconds(r.Seconds),
            r.Passed ? QStringLiteral("○") : QStringLiteral("×")};
}

void frmSeiseki2::Load()
{
    ScaleLayout(this);
    SetCaption(lblName, TrimSpaces(App().CurrentName) + QStringLiteral(" の せいせきひょう"));

    const int w = msgSeiseki->WidthTwips();
    // The 0 marks column 1, which is set apart below. The other shares add up to 0.43 and column 1
    // takes what 0.44 leaves: at a width of 9000 that is 9000 - 3960 = 5040. A changed share needs
    // a changed 0.44.
    const double shares[8] = {0.05, 0, 0.05, 0.07, 0.09, 0.05, 0.07, 0.05};
    for (int c = 0; c < 8; ++c)
        if (c != 1)
            msgSeiseki->SetColWidth(c, int(std::floor(w * shares[c])));
    msgSeiseki->SetColWidth(1, w - int(std::floor(w * 0.44)));
    const int rowHeight = int(std::lround(msgSeiseki->HeightTwips() / 11.0));
    for (int r = 0; r < 11; ++r)
        msgSeiseki->SetRowHeight(r, rowHeight);
    // Each header in its words: a narrow column breaks it between them.
    const QStringList headers[8] = {{QStringLiteral("No")},
                                    {QStringLiteral("もんだいの"), QStringLiteral("しゅるい")},
                                    {QStringLiteral("ﾚﾍﾞﾙ")},
                                    {QStringLiteral("モード")},
                                    {QStringLiteral("べんきょう"), QStringLiteral("した"), QStringLiteral("ひ")},
                                    {QStringLiteral("てんすう")},
                                    {QStringLiteral("じかん")},
                                    {QStringLiteral("○×")}};
    for (int c = 0; c < 8; ++c) {
        msgSeiseki->SetCell(0, c);
        msgSeiseki->SetCellWords(headers[c]);
        msgSeiseki->SetRangeAlignment(Qt::AlignHCenter);
    }
    // The columns fit every word any page shows.
    QStringList titles;
    for (int kind = 1; kind <= KindCount; ++kind)
        titles << KindTitle(kind);
    titles << QStringLiteral("（こわれた きろく）");
    // The columns are fitted once, before a record is read, so these samples stand for whatever
    // later pages bring. That way the columns keep their widths when the page is turned. Each
    // number is the column its words belong to.
    msgSeiseki->FitWordsInColumns({{1, titles},
                                   {3, {QStringLiteral("しけん"), QStringLiteral("れんしゅう")}},
                                   {4, {QStringLiteral("20260101")}},
                                   {5, {QStringLiteral("100")}},
                                   {6, {QStringLiteral("00:00")}}});

    HistoryEnded = false;
    // ReadRecordPage starts from RecordsRead, so it must be 0 for the first page. PageNo is needed
    // only by ShowRecordPage and may be set between the two.
    RecordsRead = 0;
    ReadRecordPage();
    PageNo = 1;
    ShowRecordPage();
    cmdNext->setVisible(!HistoryEnded);
    cmdPrev->setVisible(false);
}

// Reads up to ten records after the first RecordsRead ones, then moves RecordsRead past those it
// got. The caller must have set it to the start of the wanted page.
void frmSeiseki2::ReadRecordPage()
{
    const qint32 before = RecordsRead;
    if (!ReadHistoryPage(App().CurrentPlayer, before, PageSize, &PageRecords))
        ShowMessage(this, QStringLiteral("せいせきの きろくが よめませんでした。"));
    // Only a page of fewer than ten marks the end: with 23 records stored, pages 1 and 2 are full
    // and page 3 brings 3.
    HistoryEnded = PageRecords.size() < PageSize;
    RecordsRead = before + qint32(PageRecords.size());
}

void frmSeiseki2::ShowRecordPage()
{
    msgSeiseki->SetRedraw(false);
    // All ten rows are emptied first, or a short page would keep rows of the page before it.
    for (int r = 1; r <= PageSize; ++r)
        for (int c = 0; c < 8; ++c) {
            msgSeiseki->SetCell(r, c);
            msgSeiseki->SetCellText(QString());
        }
    // The number of rows on this page: on page 3 of 23 records it is 23 - 20 = 3. The bounds keep
    // the loop below inside PageRecords even if the counters and the list disagree.
    const int count = qBound(0, RecordsRead - (PageNo - 1) * PageSize, int(PageRecords.size()));
    for (int i = 1; i <= count; ++i) {
        const QStringList cells = RecordCells((PageNo - 1) * PageSize + i, PageRecords[i - 1]);
        for (int c = 0; c < 8; ++c) {
            msgSeiseki->SetCell(i, c);
            msgSeiseki->SetCellText(cells[c]);
            if (c == 5 || c == 6 || c == 7)
                msgSeiseki->SetRangeAlignment(Qt::AlignHCenter);
        }
    }
    msgSeiseki->SetRedraw(true);
}

// Has no check of its own for the end of the history; it relies on the button being hidden once
// HistoryEnded is set.
void frmSeiseki2::cmdNext_Click()
{
    ++PageNo;
    // Worked out from the page number rather than carried on from the last read, so turning back
    // and forth cannot shift the pages: page 2 skips 10, page 3 skips 20.
    RecordsRead = (PageNo - 1) * PageSize;
    ReadRecordPage();
    ShowRecordPage();
    cmdPrev->setVisible(true);
    if (HistoryEnded)
        cmdNext->setVisible(false);
}

void frmSeiseki2::cmdPrev_Click()
{
    if (PageNo <= 1)
        return;
    --PageNo;
    RecordsRead = qMax(0, (PageNo - 1) * PageSize);
    ReadRecordPage();
    ShowRecordPage();
    // There is a page after this one, since the reader has just come from it, so HistoryEnded need
    // not be asked.
    cmdNext->setVisible(true);
    if (PageNo == 1)
        cmdPrev->setVisible(false);
}

void frmSeiseki2::cmdCancel_Click()
{
    ShowScreen(QStringLiteral("frmSeiseki1"), this);
}

// The graph finds its child through App().CurrentPlayer and CurrentName, which are left as they
// are.
void frmSeiseki2::cmdGraph_Click()
{
    ShowScreen(QStringLiteral("frmGraph"), this);
}

void frmSeiseki2::cmdCsv_Click()
{
    const QString name = TrimSpaces(App().CurrentName);
    QString fileName = name + QStringLiteral("のせいせき.csv");
    // The name becomes part of a path, where a slash would start a folder.
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString path = AskSaveName(this, QStringLiteral("せいせきを CSVファイルに ほぞん"),
                                     QDir::home().filePath(fileName), QStringLiteral("CSV (*.csv)"));
    // No name was chosen, so nothing is read or written.
    if (path.isEmpty())
        return;
    // The export reads the whole history afresh, so it does not depend on the page being shown.
    // The two failures have their own messages because they ask for different things: if the
    // history cannot be read, another file name does not help; if the CSV cannot be written, it
    // may.
    switch (ExportHistoryCsv(App().CurrentPlayer, name, path)) {
    case CsvExport::Written:
        // Name and path go in with one arg call, so a percent sign in the name cannot swallow the
        // path.
        ShowMessage(this, QStringLiteral("%1さんの せいせきを CSVファイルに ほぞんしました。\n%2").arg(name, path));
        break;
    case CsvExport::HistoryUnreadable:
        ShowMessage(this, QStringLiteral("%1さんの せいせきの きろく（%2）が よめなかったので、CSVファイルは つくりませんでした。"
                                         "きろくは そのまま のこっています。")
                              .arg(name, HistoryBaseName(App().CurrentPlayer)));
        break;
    case CsvExport::NotWritten:
        ShowMessage(this, QStringLiteral("CSVファイル（%1）に ほぞんできませんでした。べつの ばしょか なまえを えらんで、"
                                         "もういちど ためしてください。せいせきの きろくは そのまま のこっています。")
                              .arg(path));
        break;
    }
}
