/*
 * Copies the standing pass mark and time limit into the current ones and sets the mode before
 * ShowScreen. The test road also sets MapPhase, which frmMap reads while being built.
 */
#include "navigation/StudyRoad.h"

#include "core/AppState.h"
#include "core/Navigator.h"

#include <QString>

void OpenTestRoad(Form *from)
{
    AppState &app = App();
    app.MapPhase = MapVisit::BeforeTest;
    app.CurrentMode = StudyMode::Test;
    app.CurrentPassMark = app.PassMark;
    app.CurrentLimitTime = app.LimitTime;
    ShowScreen(QStringLiteral("frmMap"), from);
}

void OpenPracticeRoad(Form *from)
{
    AppState &app = App();
    app.CurrentMode = StudyMode::Practice;
    app.CurrentPassMark = app.PassMark;
    app.CurrentLimitTime = app.LimitTime;
    ShowScreen(QStringLiteral("frmRenshu"), from);
}
