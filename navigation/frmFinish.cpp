/*
 * Plays the cheer after a lap, driven by one timer. Each tick writes the player's name and walks
 * through the 33 spots, giving each the rabbit with a pause between them; the third tick leads to
 * the menu. The background is checked before every spot but changes by the monotonic clock, so its
 * pace does not depend on how fast the spots fill. The constructor calls Load last, because Load
 * scales the finished widgets and starts the timer.
 */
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

QPoint frmFinish::SpotPlace(int i)
{
    static const QPoint spots[33] = {
        {1200, 3600}, {1440, 5520}, {1560, 5040}, {600, 4080},  {360, 4560},  {1680, 3600}, {1800, 4560},
        {1920, 4080}, {720, 3600},  {3000, 4440}, {3000, 3960}, {5520, 4680}, {5640, 3600}, {4200, 3600},
        {4200, 4080}, {4200, 4560}, {6360, 4080}, {5400, 5160}, {6600, 3600}, {6000, 4440}, {5400, 5640},
        {7440, 4920}, {8640, 3360}, {8640, 3840}, {6960, 4920}, {7920, 4920}, {5160, 3600}, {3960, 5520},
        {6120, 3600}, {4080, 5040}, {8640, 4320}, {8640, 4800}, {8640, 5760},
    };
    // An index outside the table is clamped: -1 gives spot 0 and 40 gives spot 32.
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
    // Kept hidden: it serves only as the source of the pixmap that the timer copies to the spots.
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
    // Counting from the opening keeps the first blue for at least one full interval.
    colourSince_ = Services::clock().monotonicMs();
    Timer1->start();
}

void frmFinish::Timer1_Timer()
{
    SetCaption(lblName, App().CurrentName + QStringLiteral("\n\nやった\n\nぜんもん"));
    for (int i = 0; i < 33; ++i) {
        NextBackgroundWhenDue();
        Img_Pic[i]->setPixmap(Img_Usa->pixmap());
        PauseStep();
        LetEventsRun();
    }
    LetEventsRun();
    ++FinishTicks;
    // Tested for equality, so a further tick would not ask for the menu again.
    if (FinishTicks == 3)
        ShowScreen(QStringLiteral("frmMenu"), this);
}

const std::array<QColor, 6> &frmFinish::CheerColours()
{
    static const std::array<QColor, 6> colours = {
        QColor(255, 240, 160),  // cream yellow
        QColor(190, 235, 190),  // soft green
        QColor(175, 215, 255),  // sky blue
        QColor(215, 200, 250),  // lavender
        QColor(255, 215, 175),  // peach
        QColor(175, 235, 225),  // mint
    };
    return colours;
}

void frmFinish::NextBackgroundWhenDue()
{
    const qint64 now = Services::clock().monotonicMs();
    if (now - colourSince_ < ColourChangeMs)
        return;
    // Set to the present time, not advanced by one interval, so a late check causes no burst of
    // changes: after a change at 5000, a check at 7300 changes once and the next change waits
    // until 8300.
    colourSince_ = now;
    SetBackColour(this, CheerColours()[size_t(nextColour_)]);
    nextColour_ = (nextColour_ + 1) % int(CheerColours().size());
}
