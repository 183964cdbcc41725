/*
 * Lets a home player pick one of up to five names, then a test or practice. Load fills the radio
 * buttons from App().Players, SelectPlayer copies the checked player's data into the current
 * fields, and the functions of StudyRoad open the next screen. SelectPlayer must succeed first,
 * because frmMap looks up the piece's place through CurrentPlayer.
 */
#include "navigation/frmPlayerSelect.h"

#include "core/AppState.h"
#include "core/Layout.h"
#include "core/Navigator.h"
#include "core/ScreenParts.h"
#include "core/Services.h"
#include "core/Waits.h"
#include "navigation/StudyRoad.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString SelectText = QStringLiteral("べんきょうするひとをえらんでください。");

}  // namespace

frmPlayerSelect::frmPlayerSelect()
{
    setObjectName(QStringLiteral("frmPlayerSelect"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    SetBackColour(this, QColor(255, 255, 192));

    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("もれぽになれるかな!?"), 480, 240, 24, true);
    SetTransparent(lblTitle, QColor(0, 0, 160));
    lblSelect = MakeLabel(this, QStringLiteral("lblSelect"), SelectText, 480, 1080, 14, true);
    SetTransparent(lblSelect, Qt::black);

    frmPlayer = new QGroupBox(this);
    frmPlayer->setObjectName(QStringLiteral("frmPlayer"));
    PlaceTwips(frmPlayer, 480, 1680, 5040, 4920);
    for (int i = 0; i < 5; ++i) {
        // All five share one parent, so Qt lets only one of them be checked at a time.
        auto *option = new QRadioButton(frmPlayer);
        option->setObjectName(QStringLiteral("optPlayer(%1)").arg(i));
        SetMark(option, "1");
        QFont font(DesignFace);
        font.setPointSizeF(20);
        font.setBold(true);
        option->setFont(font);
        PlaceTwips(option, 360, 240 + i * 930, 4440, 720);
        option->hide();
        optPlayer[i] = option;
    }

    cmdShiken = MakeButton(this, QStringLiteral("cmdShiken"), QStringLiteral("しけん"), 6360, 1920, 2640, 960, 18);
    cmdRenshu = MakeButton(this, QStringLiteral("cmdRenshu"), QStringLiteral("れんしゅう"), 6360, 3240, 2640, 960, 18);
    cmdCancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("もどる"), 6360, 5400, 2640, 720, 14);

    On(cmdShiken, &QPushButton::clicked, &frmPlayerSelect::cmdShiken_Click);
    On(cmdRenshu, &QPushButton::clicked, &frmPlayerSelect::cmdRenshu_Click);
    On(cmdCancel, &QPushButton::clicked, &frmPlayerSelect::cmdCancel_Click);

    Load();
}

void frmPlayerSelect::Load()
{
    ScaleLayout(this);
    // A sizable window: it may grow, but never hide its controls by shrinking.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const AppState &app = App();
    // Held to 0..5, the number of options, whatever the stored count says. Below, i starts at 1
    // because slot 0 of Players belongs to the school pupil.
    const int count = qBound(0, int(app.PlayerCount), 5);
    for (int i = 1; i <= count; ++i) {
        optPlayer[i - 1]->setText(app.Players[i].Name);
        optPlayer[i - 1]->show();
    }
    // The focus rests on a button, so no arrow key chooses a name by itself.
    cmdShiken->setFocus();
}

// With no name checked it shows a message, returns false and leaves App() as it was. Otherwise the
// option's index plus one is the player's slot: the third option gives chosen = 3 and Players[3].
// If that player's Position is 6, CurrentKind becomes 7, the kind after the place already reached.
bool frmPlayerSelect::SelectPlayer()
{
    AppState &app = App();
    const int count = qBound(0, int(app.PlayerCount), 5);
    int chosen = 0;
    for (int i = 0; i < count && chosen == 0; ++i)
        if (optPlayer[i]->isChecked())
            chosen = i + 1;
    if (chosen == 0) {
        // The one box of the program titled with the program's own name.
        ShowMessage(this, SelectText, QStringLiteral("もれぽ１"));
        return false;
    }
    app.CurrentPlayer = qint16(chosen);
    app.CurrentName = app.Players[chosen].Name;
    app.CurrentKind = qint16(app.Players[chosen].Position + 1);
    app.ReviewMode = false;
    return true;
}

void frmPlayerSelect::cmdShiken_Click()
{
    if (SelectPlayer())
        OpenTestRoad(this);
}

void frmPlayerSelect::cmdRenshu_Click()
{
    if (SelectPlayer())
        OpenPracticeRoad(this);
}

void frmPlayerSelect::cmdCancel_Click()
{
    ShowScreen(QStringLiteral("frmMenu"), this);
}

void frmPlayerSelect::keyPressEvent(QKeyEvent *event)
{
    // れんしゅう is the screen's cancel button: Esc anywhere presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Going through click() runs the same check for a chosen name as a touch on the button.
        // Esc with a modifier key goes on to Form instead.
        cmdRenshu->click();
        return;
    }
    Form::keyPressEvent(event);
}
