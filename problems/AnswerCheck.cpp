// The check button: one check of the problem on the screen during a set, and
// the review that re-asks every problem marked wrong until it is right.
#include "problems/frmMondai1.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Module1.h"
#include "core/Navigator.h"
#include "core/Services.h"
#include "core/ScreenParts.h"
#include "core/Waits.h"

#include <QLabel>
#include <QPushButton>

bool frmMondai1::AnswerIsRight() const
{
    const AppState &app = App();
    const int n = app.ProblemNo;
    return AnswerText(1) == app.SlotCorrect[1][n] && AnswerText(2) == app.SlotCorrect[2][n];
}

void frmMondai1::UpdateCheckButton()
{
    const AppState &app = App();
    if (app.ReviewMode == True)
        return;
    const int n = app.ProblemNo;
    if (n < 1 || n > 10)
        return;
    if (AnswerChecked[n] == True) {
        cmdAwase->hide();
        lbl_maru->hide();
        return;
    }
    if (app.AnswerTiming == 1 || (app.AnswerTiming == 2 && app.CurrentMode == 2)) {
        cmdAwase->show();
        cmdAwase->setEnabled(true);
    } else {
        cmdAwase->hide();
    }
}

void frmMondai1::cmdAwase_Click()
{
    AppState &app = App();
    const QString wrongText = QStringLiteral("まちがいです。\nもういちどやりなおしてください。");
    if (app.ReviewMode != True) {
        const int n = app.ProblemNo;
        if (n < 1 || n > 10)
            return;
        if (!AnswerIsRight()) {
            ShowMessage(this, wrongText);
            cmdClear_Click();
        } else {
            PlaySound(QStringLiteral("maru.wav"));
            lbl_maru->show();
        }
        AnswerChecked[n] = True;
        cmdAwase->setEnabled(false);
        return;
    }

    // A press during the wait after a right answer would move on twice and
    // skip a problem, or end the review twice and store its record twice.
    if (reviewWaiting_)
        return;
    if (app.ProblemNo > 10)
        return;
    if (app.ProblemNo != 0) {
        if (!AnswerIsRight()) {
            ShowMessage(this, wrongText);
            cmdClear_Click();
            return;
        }
        PlaySound(QStringLiteral("maru.wav"));
        lbl_maru->show();
        reviewWaiting_ = true;
        for (int step = 0; step < 3; ++step) {
            PauseStep();
            if (step < 2)
                LetEventsRun();
        }
        reviewWaiting_ = false;
    }
    GoToNextReviewProblem();
}

void frmMondai1::GoToNextReviewProblem()
{
    AppState &app = App();
    ClearProblem();
    int n = app.ProblemNo + 1;
    while (n <= 10 && app.SlotResult[n] != 0)
        ++n;
    app.ProblemNo = qint16(n);
    if (n > 10) {
        EndReview();
        return;
    }
    SetCaption(lblkotae, QString());
    lbl_maru->hide();
    if (!MakeProblem(app.SlotKind[n]))
        return;
    SetCaption(lbl_setsumei, app.SlotHint[1][n]);
    SetCaption(lblmondaisu, QString::number(n));
}

void frmMondai1::EndReview()
{
    AppState &app = App();
    ShowMessage(this, QStringLiteral("ふくしゅうはおわりです。"));
    if (app.CurrentPassMark > app.CorrectCount * 10) {
        LeaveToMenu();
        return;
    }
    // A set that could not be stored is told, and the child goes on all the same.
    if (!SaveHistory(True))
        ShowMessage(this, HistoryNotSavedText());
    if (app.CurrentMode == 1) {
        app.MapPhase = 2;
        OpenMap();
    } else {
        LeaveToMenu();
    }
}

void frmMondai1::OpenMap()
{
    ShowScreen(QStringLiteral("frmMap"), this);
}
