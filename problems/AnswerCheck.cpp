// The check button: one check of the problem on the screen during a set, and
// the review that re-asks every problem marked wrong until it is right.
#include "problems/frmMondai1.h"

#include "core/AppState.h"
#include "core/Module1.h"
#include "core/Navigator.h"
#include "core/Services.h"
#include "core/ScreenParts.h"
#include "core/Waits.h"
#include "study/StudySet.h"

#include <QLabel>
#include <QPushButton>

bool frmMondai1::AnswerIsRight() const
{
    const StudySet &set = CurrentSet();
    Answer answer;
    answer.part(1) = AnswerText(1);
    answer.part(2) = AnswerText(2);
    return IsRight(set.problem(set.current()), answer);
}

void frmMondai1::UpdateCheckButton()
{
    const AppState &app = App();
    if (app.ReviewMode)
        return;
    const StudySet &set = CurrentSet();
    const int n = set.current();
    if (!StudySet::IsInSet(n))
        return;
    if (AnswerChecked[n]) {
        cmdAwase->hide();
        lbl_maru->hide();
        return;
    }
    if (app.AnswerTiming == AnswerChecking::Always
        || (app.AnswerTiming == AnswerChecking::InPracticeOnly && set.mode() == StudyMode::Practice)) {
        cmdAwase->show();
        cmdAwase->setEnabled(true);
    } else {
        cmdAwase->hide();
    }
}

void frmMondai1::cmdAwase_Click()
{
    const AppState &app = App();
    const StudySet &set = CurrentSet();
    const QString wrongText = QStringLiteral("まちがいです。\nもういちどやりなおしてください。");
    if (!app.ReviewMode) {
        const int n = set.current();
        if (!StudySet::IsInSet(n))
            return;
        if (!AnswerIsRight()) {
            ShowMessage(this, wrongText);
            cmdClear_Click();
        } else {
            PlaySound(QStringLiteral("maru.wav"));
            lbl_maru->show();
        }
        AnswerChecked[n] = true;
        cmdAwase->setEnabled(false);
        return;
    }

    // A press during the wait after a right answer would move on twice and
    // skip a problem, or end the review twice and store its record twice.
    if (reviewWaiting_)
        return;
    if (set.current() > StudySet::Size)
        return;
    if (set.current() != 0) {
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
    StudySet &set = CurrentSet();
    ClearProblem();
    int n = set.current() + 1;
    while (n <= StudySet::Size && set.markedRight(n))
        ++n;
    set.setCurrent(n);
    if (n > StudySet::Size) {
        EndReview();
        return;
    }
    SetCaption(lblkotae, QString());
    lbl_maru->hide();
    if (!MakeProblem(set.problem(n).kind))
        return;
    SetCaption(lbl_setsumei, set.problem(n).hint(1));
    SetCaption(lblmondaisu, QString::number(n));
    ProblemShown();
}

void frmMondai1::EndReview()
{
    StudySet &set = CurrentSet();
    ShowMessage(this, QStringLiteral("ふくしゅうはおわりです。"));
    // A failed set was stored before its review.
    if (!set.passed()) {
        LeaveToMenu();
        return;
    }
    // A set that could not be stored is told, and the child goes on all the same.
    if (!set.store(true))
        ShowMessage(this, set.notStoredText());
    if (set.isTest()) {
        App().MapPhase = MapVisit::AfterTest;
        OpenMap();
    } else {
        LeaveToMenu();
    }
}

void frmMondai1::OpenMap()
{
    ShowScreen(QStringLiteral("frmMap"), this);
}
