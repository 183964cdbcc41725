/*
 * Builds the settings screen's common frame and switches between its three panels, whose controls
 * are made and filled by the Build and Load methods called here. The constructor creates every
 * control first and then runs Load, which fills the panels and selects the first. From then on the
 * checked radio button decides which controls are visible and which help page is current. In
 * school mode a notice takes the place of the panels, leaving only help, printing and the way back
 * to the menu.
 */
#include "settings/frmSettei.h"

#include "core/Layout.h"
#include "core/Navigator.h"
#include "core/ScreenParts.h"
#include "core/WordLines.h"
#include "school/School.h"
#include "settings/WorksheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

frmSettei::frmSettei()
{
    setObjectName(QStringLiteral("frmSettei"));
    SetBackColour(this, QColor(0xC0, 0xC0, 0xC0));

    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("もれぽになれるかな!?"), 360, 120, 20, true);
    SetTransparent(lblTitle, QColor(0, 0, 128));
    lblSubTitle = MakeLabel(this, QStringLiteral("lblSubTitle"), QStringLiteral("この画面は、大人にやってもらおうね。"),
                            480, 780, 12, true);
    SetTransparent(lblSubTitle, QColor(128, 0, 0));

    fraSettei = new QGroupBox(QStringLiteral("設定内容"), this);
    fraSettei->setObjectName(QStringLiteral("fraSettei"));
    SetMark(fraSettei, "1");
    PlaceTwips(fraSettei, 360, 1380, 2400, 1860);
    const QString panels[3] = {QStringLiteral("名前の登録"), QStringLiteral("既定値の設定"), QStringLiteral("出題順の設定")};
    // The buttons stand 450 twips apart: tops at 420, 870 and 1320, so the last ends at 1680,
    // inside the frame's height of 1860.
    for (int i = 0; i < 3; ++i) {
        optSettei[i] = new QRadioButton(panels[i], fraSettei);
        optSettei[i]->setObjectName(QStringLiteral("optSettei(%1)").arg(i));
        SetMark(optSettei[i], "1");
        PlaceTwips(optSettei[i], 240, 420 + i * 450, 2040, 360);
        // The checked state, not the click: keys and a screen reader's press switch the panel too.
        On(optSettei[i], &QRadioButton::toggled, [this, i] {
            // Switching panels toggles two buttons, the one going off and the one coming on; only
            // the latter may choose the panel.
            if (optSettei[i]->isChecked())
                optSettei_Click(i);
        });
    }

    cmdCancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("ｷｬﾝｾﾙ"), 360, 6240, 1140, 540, 11, false);
    cmdHelp = MakeButton(this, QStringLiteral("cmdHelp"), QStringLiteral("ﾍﾙﾌﾟ"), 1620, 6240, 1140, 540, 11, false);
    // The guardian's own screen is where a parent looks for anything to set up or print.
    cmdPrint = MakeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("プリント"), 360, 3480, 2400, 540, 11, false);
    cmdPrint->setAccessibleName(QStringLiteral("プリント"));
    cmdPrint->setToolTip(QStringLiteral("問題のプリントと答えを、PDFに保存したり印刷したりします"));
    On(cmdPrint, &QPushButton::clicked, &frmSettei::cmdPrint_Click);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    On(escape, &QShortcut::activated, &frmSettei::cmdCancel_Click);
    On(cmdCancel, &QPushButton::clicked, &frmSettei::cmdCancel_Click);
    On(cmdHelp, &QPushButton::clicked, &frmSettei::cmdHelp_Click);

    lblSchool = SetUpBox(new WordLinesLabel(nullptr, this), QStringLiteral("lblSchool"), 3000, 1380, 6360, 4560, 12, true);
    lblSchool->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSchool->hide();

    // All three panels must exist before Load, which fills their lists and shows or hides their
    // controls through the member pointers.
    BuildNamePanel();
    BuildValuePanel();
    BuildOrderPanel();
    Load();
}

void frmSettei::ShowSchoolNotice()
{
    // Nothing here may change what the teacher set: the panels are not offered at all.
    fraSettei->hide();
    // Disabled as well as hidden, because a later setVisible(true) would bring a control back but
    // not make it usable.
    fraSettei->setEnabled(false);
    // findChildren also returns nested widgets; only the screen's direct children need handling,
    // since hiding or disabling a parent covers what is inside it.
    for (QWidget *control : findChildren<QWidget *>())
        if (control->parentWidget() == this && control != lblTitle && control != lblSubTitle && control != cmdCancel
            && control != cmdHelp && control != cmdPrint && control != lblSchool) {
            control->hide();
            control->setEnabled(false);
        }
    QString text = QStringLiteral("この PC は、学校の サーバーに つながる 「学校モード」で 動いています。"
                                  "クラスと 名前、テストの 時間、合格点、注意の 時間、答え合わせ、出題順は、"
                                  "先生が 学校の サーバーで 決めます。この 画面では 変えられません。");
    // Read once as the notice is built; an empty text adds no blank paragraph.
    if (const QString waiting = OutboxWaitingText(); !waiting.isEmpty())
        text += QStringLiteral("\n\n") + waiting;
    lblSchool->setText(text);
    lblSchool->show();
}

void frmSettei::Load()
{
    ScaleLayout(this);
    FillNameList();
    LoadValuePanel();
    LoadOrderPanel();
    optSettei[0]->setChecked(true);
    // Called directly too, so the panel is set up even if the button was already checked and
    // setChecked emitted no toggle.
    optSettei_Click(0);
    // Has to come last: optSettei_Click makes the name panel's controls visible and would undo the
    // hiding.
    if (SchoolModeOn())
        ShowSchoolNotice();
}

void frmSettei::optSettei_Click(int index)
{
    // An index of 3, say, would match no row, hide all three panels and set help page 324.
    if (index < 0 || index > 2)
        return;
    // Row i belongs to radio button i. Each control stands in one row only; in two, the later row
    // would override the earlier one's visibility.
    const QList<QWidget *> shown[3] = {
        {cmdApplyName, frmSelect, lblName, txtName, lstName},
        {cmdApplyValue, cboPassMark, cmdAlarmDown, cmdAlarmUp, cmdLimitDown, cmdLimitUp, frmAnswer, frmScale,
         lblLimitTime, lblPassMark, lblWarningTime, txtAlarm, txtLimit, chkReadAloud},
        {cmdApplyOrder, lstOrder, cmdDown, cmdUp},
    };
    for (int i = 0; i < 3; ++i)
        for (QWidget *control : shown[i])
            control->setVisible(i == index);
    // F1 opens the same page as the help button.
    HelpContextID = 321 + index;
}

void frmSettei::cmdHelp_Click()
{
    // Taken afresh from the checked button: the third gives 321 + 2 = 323. In school mode the
    // hidden first button stays checked, so help opens at 321.
    for (int i = 0; i < 3; ++i)
        if (optSettei[i]->isChecked())
            HelpContextID = 321 + i;
    ShowHelp();
}

void frmSettei::cmdPrint_Click()
{
    // A child of the screen, so a screen closed meanwhile closes it too.
    WorksheetDialog dialog(this);
    dialog.exec();
}

// Shared by the button, Escape and BackAction. It saves nothing, so order moves not yet applied
// are not written.
void frmSettei::cmdCancel_Click()
{
    ShowScreen(QStringLiteral("frmMenu"), this);
}
