// The speaker button: the problem on the screen read aloud by the program's
// voice, while the clock runs and the child may answer. Any other button and
// the screen's close stop it; a new reading replaces the one going on.
#include "problems/frmMondai1.h"

#include "core/AppState.h"
#include "core/Layout.h"
#include "core/Pictures.h"
#include "core/ScreenParts.h"
#include "core/speech/ReadAloud.h"
#include "study/SpeechText.h"
#include "study/StudySet.h"

#include <QAbstractButton>
#include <QHideEvent>
#include <QPushButton>

void frmMondai1::BuildReadAloud()
{
    // Between the pad and the check button, below every kind's instruction.
    cmdYomiage = MakeButton(this, QStringLiteral("cmdYomiage"), QString(), 3840, 5520, 1080, 1080, 9);
    SetMark(cmdYomiage, "2");
    const QSize icon(56, 56);
    cmdYomiage->setIcon(QIcon(LoadPicture(QStringLiteral("speaker.svg"), icon)));
    cmdYomiage->setIconSize(icon);
    cmdYomiage->setAccessibleName(QStringLiteral("よみあげ"));
    cmdYomiage->setToolTip(QStringLiteral("もんだいをよみあげます"));
    cmdYomiage->hide();
    Reading = new ReadAloud(this);
    On(cmdYomiage, &QPushButton::clicked, &frmMondai1::cmdYomiage_Click);
    // Pressed, not clicked: the reading stops before the button's own sound.
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button != cmdYomiage)
            connect(button, &QAbstractButton::pressed, this, &frmMondai1::StopReading);
    }
}

void frmMondai1::cmdYomiage_Click()
{
    const StudySet &set = CurrentSet();
    if (StudySet::IsInSet(set.current()))
        Reading->read(ProblemSpeech(set.problem(set.current())));
}

void frmMondai1::ProblemShown()
{
    if (!ReadAloud::Available())
        return;
    cmdYomiage->show();
    if (App().ReadAloud)
        cmdYomiage_Click();
}

void frmMondai1::StopReading()
{
    Reading->stop();
}

void frmMondai1::hideEvent(QHideEvent *event)
{
    Form::hideEvent(event);
    if (!event->spontaneous())
        StopReading();  // the screen is closing (a minimised window keeps reading)
}
