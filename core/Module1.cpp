#include "core/Module1.h"

#include "core/Form.h"
#include "core/Services.h"

#include <QCoreApplication>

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
    for (int i = 0; i <= n; ++i) {
        PauseStep();
        LetEventsRun();
    }
}

QString MinuteSuffix(int minutes)
{
    if (minutes == 0)
        return QStringLiteral("ふん");
    switch (qAbs(minutes) % 10) {
    case 2: case 5: case 7: case 9:
        return QStringLiteral("ふん");
    default:
        return QStringLiteral("ぷん");
    }
}
