#include "navigation/frmFinish.h"

#include "core/AppState.h"
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "core/Module1.h"
#include "core/Navigator.h"
#include "core/Pictures.h"
#include "core/ScreenParts.h"
#include "core/Services.h"
#include "core/Waits.h"

#include <QLabel>
#include <cmath>

QPoint frmFinish::SpotPlace(int i)
{
    static const QPoint spots[33] = {
        {1200, 3600}, {1440, 5520}, {1560, 5040}, {600, 4080},  {360, 4560},  {1680, 3600}, {1800, 4560},
        {1920, 4080}, {720, 3600},  {3000, 4440}, {3000, 3960}, {5520, 4680}, {5640, 3600}, {4200, 3600},
        {4200, 4080}, {4200, 4560}, {6360, 4080}, {5400, 5160}, {6600, 3600}, {6000, 4440}, {5400, 5640},
        {7440, 4920}, {8640, 3360}, {8640, 3840}, {6960, 4920}, {7920, 4920}, {5160, 3600}, {3960, 5520},
        {6120, 3600}, {4080, 5040}, {8640, 4320}, {8640, 4800}, {8640, 5760},
    };
    return spots[qBound(0, i, 32)];
}

frmFinish::frmFinish() : Form(false)
{
    setObjectName(QStringLiteral("frmFinish"));
    SetBackColour(this, QColor(0, 128, 255));

    lblName = MakeBox(this, QStringLiteral("lblName"), 1200, 240, 7215, 3015, 30);
    lblName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Five lines of 30 points need a little more than the design height: grow, never cut the cheer.
    lblName->setWordWrap(true);
    Img_Usa = MakePicture(this, QStringLiteral("Img_Usa"), 0, 0, 480, 480);
    SetPicture(Img_Usa, QStringLiteral("celebrate.svg"));
    Img_Usa->hide();
    for (int i = 0; i < 33; ++i) {
        const QPoint spot = SpotPlace(i);
        Img_Pic[i] = MakePicture(this, QStringLiteral("Img_Pic(%1)").arg(i), spot.x(), spot.y(), 480, 480);
    }

    Timer1 = new FormTimer(this, 100, [this] { Timer1_Timer(); });
    Timer1->setObjectName(QStringLiteral("Timer1"));

    Load();
}

void frmFinish::Load()
{
    ScaleLayout(this);
    FinishTicks = 0;
    Timer1->start();
}

void frmFinish::Timer1_Timer()
{
    SetCaption(lblName, App().CurrentName + QStringLiteral("\n\nやった\n\nぜんもん"));
    for (int i = 0; i < 33; ++i) {
        SetRandomBackground();
        Img_Pic[i]->setPixmap(Img_Usa->pixmap());
        PauseStep();
        LetEventsRun();
    }
    LetEventsRun();
    ++FinishTicks;
    if (FinishTicks == 3)
        ShowScreen(QStringLiteral("frmMenu"), this);
}

void frmFinish::SetRandomBackground()
{
    // Drawn in the order red, green, blue; halves round to even.
    int rgb[3];
    for (int &c : rgb)
        c = int(std::nearbyint(255 * Services::random().next()));
    SetBackColour(this, QColor(rgb[0], rgb[1], rgb[2]));
}
