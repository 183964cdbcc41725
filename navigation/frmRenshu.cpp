/*
 * Shows the practice kinds on two pages of buttons and starts the one pressed. One set of 13 rows
 * serves both pages: ShowPage rewrites their numbers and titles from KindOrder in AppState, and
 * cmdMondai_Click reads the number back from the row's label to find the kind. PracticePage holds
 * the page shown, and the two paging buttons keep it at 1 or 2.
 */
#include "navigation/frmRenshu.h"

#include "core/AppState.h"
#include "core/Layout.h"
#include "core/Module1.h"
#include "study/Kinds.h"
#include "core/Navigator.h"
#include "core/ScreenParts.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Row i starts at 1200 + i * 435, so the thirteenth starts at 6420; 60 of each row's height is
// left as the gap below it.
constexpr int RowTop = 1200;
constexpr int RowHeight = 435;

}  // namespace

frmRenshu::frmRenshu() : Form(false)
{
    setObjectName(QStringLiteral("frmRenshu"));
    SetBackColour(this, QColor(192, 255, 192));

    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("もれぽになれるかな!?"), 360, 120, 20, true);
    SetTransparent(lblTitle, QColor(0, 0, 160));
    lblSubTitle = MakeLabel(this, QStringLiteral("lblSubTitle"),
                            QStringLiteral("れんしゅうするもんだいの、しゅるいをえらぼう。"), 360, 720, 12, true);
    SetTransparent(lblSubTitle, Qt::black);

    for (int i = 0; i < 13; ++i) {
        const int top = RowTop + i * RowHeight;
        lblMondai[i] = MakeBox(this, QStringLiteral("lblMondai(%1)").arg(i), 240, top, 600, RowHeight - 60, 11, true);
        lblMondai[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cmdMondai[i] = MakeButton(this, QStringLiteral("cmdMondai(%1)").arg(i), QString(), 960, top, 6240,
                                  RowHeight - 60, 10, false);
        // The row index is captured by value, so each button keeps its own i after the loop ends.
        On(cmdMondai[i], &QPushButton::clicked, [this, i] { cmdMondai_Click(i); });
    }

    cmdNext = MakeButton(this, QStringLiteral("cmdNext"), QStringLiteral("つぎのページ"), 7440, 4560, 2040, 720, 13);
    // Both paging buttons occupy the same place, so only one of them may be visible at a time.
    cmdPrev = MakeButton(this, QStringLiteral("cmdPrev"), QStringLiteral("まえのページ"), 7440, 4560, 2040, 720, 13);
    cmdCancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("もどる"), 7440, 5760, 2040, 720, 13);

    On(cmdNext, &QPushButton::clicked, &frmRenshu::cmdNext_Click);
    On(cmdPrev, &QPushButton::clicked, &frmRenshu::cmdPrev_Click);
    On(cmdCancel, &QPushButton::clicked, &frmRenshu::cmdCancel_Click);

    Load();
}

void frmRenshu::Load()
{
    ScaleLayout(this);
    PracticePage = 1;
    ShowPage(1);
    cmdNext->setVisible(true);
    cmdNext->setEnabled(true);
    cmdPrev->setVisible(false);
    cmdPrev->setEnabled(false);
}

void frmRenshu::ShowPage(int page)
{
    const int rows = page == 1 ? 13 : 12;
    for (int i = 0; i < rows; ++i) {
        // Entries count from 1 across the pages: page 1 gives 1 to 13, page 2 gives 14 (26 + 0 -
        // 12) to 25.
        const int n = 13 * page + i - 12;
        const int kind = App().KindOrder[n].Kind;
        lblMondai[i]->setText(QString::number(n));
        cmdMondai[i]->setText(KindTitle(kind));
        // An entry that names no kind has no title and no set to start.
        cmdMondai[i]->setEnabled(IsKind(kind));
        lblMondai[i]->setVisible(true);
        cmdMondai[i]->setVisible(true);
    }
    // Page 2 has one row fewer, so the last row left over from page 1 is hidden; the loop above
    // shows it again on the way back.
    if (page == 2) {
        lblMondai[12]->setVisible(false);
        cmdMondai[12]->setVisible(false);
    }
}

void frmRenshu::cmdMondai_Click(int index)
{
    const int n = lblMondai[index]->text().toInt();
    // A label whose text is not a number reads as 0 and is turned away here, before KindOrder is
    // indexed.
    if (n < 1 || n > KindCount)
        return;
    App().CurrentKind = App().KindOrder[n].Kind;
    ShowScreen(QStringLiteral("frmMondai1"), this);
}

void frmRenshu::cmdNext_Click()
{
    PracticePage = qint16(qMin(2, PracticePage + 1));
    ShowPage(PracticePage);
    cmdPrev->setVisible(true);
    cmdPrev->setEnabled(true);
    if (PracticePage == 2)
        cmdNext->setVisible(false);
}

void frmRenshu::cmdPrev_Click()
{
    PracticePage = qint16(qMax(1, PracticePage - 1));
    ShowPage(PracticePage);
    cmdNext->setVisible(true);
    cmdNext->setEnabled(true);
    if (PracticePage == 1)
        cmdPrev->setVisible(false);
}

void frmRenshu::cmdCancel_Click()
{
    ShowScreen(QStringLiteral("frmMenu"), this);
}
