/*
 * Builds the main menu and runs its two timers. Load notes when use began, sets the current pupil
 * back to 0, greys the buttons that need names, shows the start notice and the long-use warning,
 * and only then starts Timer1. Timer1 counts MenuTick and at certain ticks may start a tour;
 * Timer2 then moves the piece one place per tick while Timer1 stands still, and EndTour hands back
 * to Timer1. The study and records buttons branch on school mode, where the kind of names wanted
 * must be set before the next screen is built.
 */
#include "navigation/frmMenu.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "core/Module1.h"
#include "core/Navigator.h"
#include "core/ProgramEnd.h"
#include "core/ScreenParts.h"
#include "core/Services.h"
#include "core/Startup.h"
#include "core/Waits.h"
#include "navigation/Island.h"
#include "navigation/frmClassSelect.h"
#include "school/School.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

// One round is 481 ticks of 50 ms, about 24 s. A later visit goes on from the tick where the last
// one stopped, unless ResetRunState ran between.
int frmMenu::MenuTick = 0;
int frmMenu::TourStep = 0;

void frmMenu::ResetRunState()
{
    MenuTick = 0;
    TourStep = 0;
}

namespace {

QLabel *MenuLabel(QWidget *parent, const char *name, const QString &text, int left, int top, double points,
                  const QColor &colour, bool bold = false)
{
    QLabel *label = MakeLabel(parent, QLatin1String(name), text, left, top, points, bold);
    SetTransparent(label, colour);
    return label;
}

QPushButton *MenuButton(QWidget *parent, const char *name, const QString &caption, const QString &tip, int left,
                        int top, int width, int height, double points)
{
    QPushButton *button = MakeButton(parent, QLatin1String(name), caption, left, top, width, height, points);
    button->setToolTip(tip);
    return button;
}

}  // namespace

frmMenu::frmMenu()
{
    setObjectName(QStringLiteral("frmMenu"));

    lblTitle = MenuLabel(this, "lblTitle", QStringLiteral("もれぽになれるかな!?"), 360, 120, 26,
                         QColor(0, 0, 160), true);
    lblSubTitle = MenuLabel(this, "lblSubTitle", QStringLiteral("ぽむぽむじま１しゅう"), 720, 720, 15,
                            QColor(200, 40, 90), true);
    const QString credits[3] = {QStringLiteral("え・おと・プログラム"), QStringLiteral("もれぽ１せいさくチーム"),
                                QStringLiteral("(C) 2026 もれぽ１ ")};
    for (int i = 0; i < 3; ++i) {
        lblCredit[i] = MenuLabel(this, "lblCredit", credits[i], 6240, 6360 + i * 270, 9, QColor(20, 40, 90));
        lblCredit[i]->setObjectName(QStringLiteral("lblCredit%1").arg(i + 1));
    }

    cmdStudy = MenuButton(this, "cmdStudy", QStringLiteral("べんきょう"), QStringLiteral("べんきょうをする"),
                          7560, 1440, 1920, 720, 15);
    cmdSeiseki = MenuButton(this, "cmdSeiseki", QStringLiteral("せいせき"), QStringLiteral("せいせきをみる"),
                            7560, 2400, 1920, 720, 15);
    cmdSettei = MenuButton(this, "cmdSettei", QStringLiteral("設定"),
                           QStringLiteral("なまえのとうろくなどをする。お父さんやお母さんにやってもらおうね。"),
                           7560, 3360, 1920, 720, 15);
    cmdHelp = MenuButton(this, "cmdHelp", QStringLiteral("?"), QStringLiteral("ヘルプをひょうじします"),
                         7560, 4320, 720, 720, 18);
    cmdHelp->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128);"));
    cmdEnd = MenuButton(this, "cmdEnd", QStringLiteral("おわり"), QStringLiteral("もれぽをおわりにします"),
                        7560, 5280, 1920, 720, 15);
    // With no names the study and records buttons are greyed: tell the child who can help, and where.
    lblNoNames = MenuLabel(this, "lblNoNames",
                           QStringLiteral("おうちのひとに「") + cmdSettei->text()
                               + QStringLiteral("」で なまえを いれてもらってね"),
                           120, 6900, 11, QColor(0, 0, 160), true);

    // Taken after the texts, whose fonts are set up meanwhile at start while
    // the island is decoded on another thread; it lies at the back all the same.
    Img_Island = MakeIsland(this);
    Img_Pic = MakePiecePictures(this);
    Img_Disp = MakePiece(this);

    Timer1 = new FormTimer(this, 50, [this] { Timer1_Timer(); });
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new FormTimer(this, 800, [this] { Timer2_Timer(); });
    Timer2->setObjectName(QStringLiteral("Timer2"));

    // At school the class's names stand in for the family's five.
    On(cmdStudy, &QPushButton::clicked, [this] {
        if (!SchoolModeOn())
            return ShowScreen(QStringLiteral("frmPlayerSelect"), this);
        // Set before Open, because frmPupilSelect reads NamesWanted() in its constructor to choose
        // its heading and buttons.
        SetNamesWanted(NamesFor::Study);
        frmClassSelect::Open(this);
    });
    On(cmdSeiseki, &QPushButton::clicked, [this] {
        if (!SchoolModeOn())
            return ShowScreen(QStringLiteral("frmSeiseki1"), this);
        SetNamesWanted(NamesFor::Records);
        frmClassSelect::Open(this);
    });
    On(cmdSettei, &QPushButton::clicked, [this] { ShowScreen(QStringLiteral("frmSettei"), this); });
    On(cmdHelp, &QPushButton::clicked, &Form::ShowHelp);
    On(cmdEnd, &QPushButton::clicked, &frmMenu::cmdEnd_Click);

    Load();
}

QString frmMenu::AlarmText(int alarmTime)
{
    return QStringLiteral("はじめてから、 ") + QString::number(alarmTime)
           + QStringLiteral(" ぷん いじょうすぎたよ。\nもう、やめようね。");
}

void frmMenu::Load()
{
    AppState &app = App();
    // Done on the first menu of the run only, so coming back to the menu does not restart the time
    // behind the warning.
    if (!app.UseClockStarted) {
        app.UseClockStarted = true;
        app.UseStartTime = Services::clock().now();
    }
    lblCredit[2]->setText(lblCredit[2]->text() + QStringLiteral("Ver ") + app.VersionText);
    lblCredit[2]->adjustSize();
    ScaleLayout(this);
    for (QLabel *label : findChildren<QLabel *>())
        if (Mark(label) == QLatin1String("1"))
            label->adjustSize();
    // Each return to the menu lets go of the pupil that frmPupilSelect set.
    SetCurrentPupil(0);
    // In school mode the buttons stay usable even with PlayerCount 0, since the names come from
    // the roster.
    const bool players = app.PlayerCount != 0 || SchoolModeOn();
    cmdStudy->setEnabled(players);
    cmdSeiseki->setEnabled(players);
    lblNoNames->setVisible(!players);

    // What the start found wrong with the files, told once, before anything else.
    if (const QString notice = TakeStartNotice(); !notice.isEmpty())
        ShowMessage(this, notice);
    // Whole minutes, cut down: with AlarmTime 30, a use of 30 min 59 s gives 30 and no warning, 31
    // min gives one. This is checked at each opening of the menu, not while it stays open.
    const qint64 minutes = app.UseStartTime.secsTo(Services::clock().now()) / 60;
    if (minutes > app.AlarmTime)
        ShowMessage(this, AlarmText(app.AlarmTime));
    Timer1->start();
}

void frmMenu::Timer1_Timer()
{
    MenuTick = MenuTick == 480 ? 0 : MenuTick + 1;
    switch (MenuTick) {
    case 4:
        // Tick 4 comes about 0.2 s into the first round; the flag keeps later rounds and visits
        // from starting the tour here again.
        if (!App().MenuTourShown) {
            App().MenuTourShown = true;
            StartTour();
        }
        break;
    case 48: {
        // With r = 0.4 the product 1.2 rounds to 1 and the tour starts; 0.1 gives 0 and 0.6 gives
        // 2, so neither does.
        Services::random().reseed();
        // One chance in three: r × 3 rounded, halves to even, is 1.
        if (std::nearbyint(Services::random().next() * 3) == 1)
            StartTour();
        break;
    }
    case 167: case 291: case 408:
        Services::random().reseed();
        break;
    default:
        break;
    }
}

// Timer1 runs on until Timer2's first tick 800 ms later, about 16 ticks. That takes MenuTick from
// 4 to about 20, or from 48 to about 64, short of the next tick that could start a tour.
void frmMenu::StartTour()
{
    TourStep = 0;
    Timer2->start();
}

int frmMenu::PictureOfStep(int step)
{
    return PiecePictureOfPlace(step);
}

void frmMenu::Timer2_Timer()
{
    // Holds MenuTick still for the length of the tour; later steps find the timer already stopped.
    Timer1->stop();
    // Hidden while picture and place change, so the new picture is not seen at the old place.
    Img_Disp->hide();
    ShowPiecePicture(Img_Disp, Img_Pic, PictureOfStep(TourStep));
    // Step 0 is the start, which has a point of its own; steps 1 to 25 take theirs from Places.
    // The 26 steps, 0.8 s apart, last about 21 s.
    if (TourStep == 0)
        MoveTwips(Img_Disp, StartPointX, StartPointY);
    else
        MoveTwips(Img_Disp, App().Places[TourStep].X, App().Places[TourStep].Y);
    Img_Disp->show();
    if (TourStep != 25) {
        ++TourStep;
        return;
    }
    Pause(3);  // if the child leaves the menu meanwhile, the tour ends with it
    Img_Disp->hide();
    TourStep = 0;
    EndTour();
}

void frmMenu::EndTour()
{
    // Stopped before the pause, so no further step can come during it; Timer1 then goes on from
    // the MenuTick it had reached.
    Timer2->stop();
    Pause(1);
    Timer1->start();
}

void frmMenu::cmdEnd_Click()
{
    EndProgram();
}
