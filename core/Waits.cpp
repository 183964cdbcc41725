/*
 * Sounds, boxes, dialogs and pauses are handed to the platform services, with Form::CheckStillOpen
 * run before and after every wait. The first check keeps a closed screen from starting another
 * wait; the second stops its handler from going on with the result. Pause is built from the two
 * smaller waits, so it checks around each step.
 */
#include "core/Waits.h"

#include "core/FileLocations.h"
#include "core/Form.h"
#include "core/FormTimer.h"

#include <QCoreApplication>

void PlaySound(const QString &fileName, bool synchronous)
{
    const QString path = ProgramFile(fileName);
    // A sound that is not waited for returns at once and makes no check, so this path never ends
    // the handler.
    if (!synchronous) {
        Services::sound().play(path, false);
        return;
    }
    Form::CheckStillOpen();
    {
        // The caller goes on only when the sound has ended, with nothing of the
        // program run meanwhile: ticks that fall due come after it.
        HoldTicks hold;
        Services::sound().play(path, true);
    }
    Form::CheckStillOpen();
}

void ShowMessage(QWidget *parent, const QString &text, const QString &title)
{
    Form::CheckStillOpen();
    Services::messages().inform(parent, text, title);
    Form::CheckStillOpen();
}

bool AskYesNo(QWidget *parent, const QString &text, const QString &title)
{
    Form::CheckStillOpen();
    // The answer is held until the second check has passed, so one given after the screen closed
    // never reaches the caller.
    const bool yes = Services::messages().askYesNo(parent, text, title);
    Form::CheckStillOpen();
    return yes;
}

QString AskSaveName(QWidget *parent, const QString &title, const QString &suggested, const QString &filter)
{
    Form::CheckStillOpen();
    const QString chosen = Services::fileDialog().askSaveName(parent, title, suggested, filter);
    Form::CheckStillOpen();
    return chosen;
}

QString AskOpenName(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    Form::CheckStillOpen();
    const QString chosen = Services::fileDialog().askOpenName(parent, title, folder, filter);
    Form::CheckStillOpen();
    return chosen;
}

void PauseStep()
{
    Form::CheckStillOpen();
    Services::wait().pauseStep();
    Form::CheckStillOpen();
}

void LetEventsRun()
{
    Form::CheckStillOpen();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    Form::CheckStillOpen();
}

void Pause(int n)
{
    // The bound is inclusive: Pause(0) still makes one step, Pause(2) makes three, about 0.45 s
    // plus the events' own time, and a negative n makes none.
    for (int i = 0; i <= n; ++i) {
        PauseStep();
        LetEventsRun();
    }
}
