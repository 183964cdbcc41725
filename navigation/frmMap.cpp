#include "navigation/frmMap.h"

#include "core/AppState.h"
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "core/Module1.h"
#include "core/Navigator.h"
#include "core/ScreenParts.h"
#include "core/Waits.h"
#include "navigation/Island.h"
#include "navigation/StretchTexts.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);

void SetForeColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

const PlayerRecord &CurrentPlayerRecord()
{
    // Slot 0 is the pupil in school mode, and empty in the home mode.
    const AppState &app = App();
    return app.Players[std::size_t(qBound(0, int(app.CurrentPlayer), 5))];
}

QLabel *BlueMark(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    QLabel *label = MakeLabel(parent, QLatin1String(name), text, left, top, 10, true);
    SetOpaque(label, QColor(0, 0, 255), White);
    label->adjustSize();
    return label;
}

QLabel *MapText(QWidget *parent, const char *name, int left, int top, const QColor &colour)
{
    QLabel *label = MakeLabel(parent, QLatin1String(name), QString(), left, top, 13, true);
    SetOpaque(label, QColor(255, 255, 240), colour);
    label->setProperty("fillWhenText", true);
    label->setAutoFillBackground(false);
    return label;
}

}  // namespace

frmMap::frmMap() : Form(false)
{
    setObjectName(QStringLiteral("frmMap"));
    Img_Island = MakeIsland(this);
    lblStart = BlueMark(this, "lblStart", QStringLiteral("スタート"), 3360, 720);
    lblGoal = BlueMark(this, "lblGoal", QStringLiteral("ゴール"), 2640, 840);
    Img_Pic = MakePiecePictures(this);
    Img_Disp = MakePiece(this);

    lblForward = MakeLabel(this, QStringLiteral("lblForward"), QString(), 0, 0, 14, true);
    lblForward->hide();
    lblNext1 = MapText(this, "lblNext1", 6360, 120, QColor(0, 0, 160));
    lblNext2 = MapText(this, "lblNext2", 6360, 480, Red);
    lblNext3 = MapText(this, "lblNext3", 6360, 840, QColor(0, 0, 160));
    lblMsg = MapText(this, "lblMsg", 6240, 5640, QColor(0, 0, 160));

    cmdAct = MakeButton(this, QStringLiteral("cmdAct"), QString(), 7440, 4200, 1920, 720, 15);
    cmdAct->hide();
    On(cmdAct, &QPushButton::clicked, &frmMap::cmdAct_Click);

    Timer1 = new FormTimer(this, 500, [this] { Timer1_Timer(); });
    Timer1->setObjectName(QStringLiteral("Timer1"));

    Load();
}

void frmMap::Load()
{
    ScaleLayout(this);
    Timer1->stop();
    lblForward->hide();
    // A damaged players file may hold any place; the map shows only 0..24.
    position_ = qint16(qBound(0, int(CurrentPlayerRecord().Position), 24));
    MapSpot = position_;
    if (MapSpot > 0)
        MoveTwips(Img_Disp, App().Places[MapSpot].X, App().Places[MapSpot].Y);
    else
        MoveTwips(Img_Disp, StartPointX, StartPointY);
    Timer1->setInterval(500);
    Timer1->start();
    BlinkState = 0;
    cmdAct->setText(App().MapPhase == MapVisit::BeforeTest ? QStringLiteral("スタート") : QStringLiteral("もどる"));
    cmdAct->hide();
}

bool frmMap::LapCase() const
{
    // Back at the start after the last kind: a pass of kind 1 that could not
    // be stored leaves the piece at the start too, and is no lap.
    return position_ == 0 && App().MapPhase == MapVisit::AfterTest && App().CurrentKind == KindCount;
}

void frmMap::Timer1_Timer()
{
    if (BlinkState == 0)
        FirstTick();
    else if (LapCase())
        CountLapTicks();
    else
        Blink();
}

void frmMap::FirstTick()
{
    if (!LapCase()) {
        const PlaceRecord &next = App().Places[MapSpot + 1];
        lblForward->setText(QStringLiteral("●"));
        lblForward->adjustSize();
        SetForeColour(lblForward, White);
        MoveTwips(lblForward, next.X, next.Y + 240);
        lblForward->show();
        if (position_ == 0)
            SetCaption(lblNext3, QStringLiteral("しま１しゅうのスタートだ"));
    } else {
        LapWait = 0;
        SetCaption(lblNext1, QStringLiteral("やった。とうとう"));
        SetCaption(lblNext2, QStringLiteral("ぽむぽむじま１しゅう"));
        SetCaption(lblNext3, QStringLiteral("にせいこうしたぞ。"));
        ShowPiecePicture(Img_Disp, Img_Pic, 5);
        MoveTwips(Img_Disp, App().Places[KindCount].X, App().Places[KindCount].Y);
        Pause(4);  // five steps of 0.15 s, nothing clickable meanwhile
    }
    SetPiecePicture();
    ShowStretchText();
    Img_Disp->show();
    Timer1->setInterval(1000);
    BlinkState = 1;
}

void frmMap::Blink()
{
    if (BlinkState == 1) {
        cmdAct->show();
        SetForeColour(lblForward, Red);
        BlinkState = 2;
    } else {
        SetForeColour(lblForward, White);
        BlinkState = 1;
    }
}

void frmMap::CountLapTicks()
{
    Timer1->setInterval(100);
    ++LapWait;
    // The more laps, the longer the celebration; a damaged count of 0 or less
    // must still end it rather than leave the child on a map with no button.
    if (LapWait >= CurrentPlayerRecord().Laps)
        ShowScreen(QStringLiteral("frmFinish"), this);
}

void frmMap::SetPiecePicture()
{
    // Back at the start after a lap, the piece keeps the big ship.
    const int picture = LapCase() ? 5 : PiecePictureOfPlace(MapSpot);
    ShowPiecePicture(Img_Disp, Img_Pic, picture);
}

void frmMap::ShowStretchText()
{
    const StretchText stretch = StretchTextFor(MapSpot, App().MapPhase == MapVisit::AfterTest);
    if (stretch.text.isEmpty())
        return;
    QLabel *label = stretch.topRight ? lblNext3 : lblMsg;
    SetCaption(label, stretch.text);
    // A long line ("つぎは、ゆうえんちをめざそう") would run past the window's right
    // edge from its designed left: it moves left just enough to be read whole.
    const int overhang = label->geometry().right() + 1 - (Px(DesignWidth) - Px(60));
    if (overhang > 0)
        label->move(label->x() - overhang, label->y());
}

void frmMap::cmdAct_Click()
{
    cmdAct->hide();
    ShowScreen(App().MapPhase == MapVisit::BeforeTest ? QStringLiteral("frmMondai1") : QStringLiteral("frmMenu"), this);
}
