/*
 * Describes walks through the program as lists of steps, each with a name, an optional set-up and
 * a function that returns its milliseconds or a negative number. A step works on the screen the
 * step before it opened, so a road must be run in order and from the menu. Set-ups type answers,
 * choose options or fire timer ticks outside the timed action. The fixed roads lead back to the
 * menu; KindRoad stops after its last "つぎ".
 */
#include "bench/inproc/Roads.h"

#include "bench/inproc/BenchProgram.h"
#include "study/StudySet.h"
#include "core/AppState.h"
#include "core/FormTimer.h"
#include "core/Navigator.h"
#include "core/ScreenParts.h"
#include "core/Grid.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// The control is looked up when the step runs, since its screen need not exist while the road is
// being built. The lambda keeps the bare pointers, so `screen` and `control` must be string
// literals or live as long as the step.
Step Click(const QString &name, const char *screen, const char *control, std::function<void()> setUp = {})
{
    return {name, std::move(setUp), [screen, control] {
                return ClickToFrame(Control<QWidget>(QLatin1String(screen), QLatin1String(control)));
            }};
}

// The screen's timer stopped, so only the bench's own ticks run it.
FormTimer *StoppedTimer(const char *screen)
{
    // Null when the screen is not shown or has no such timer; the callers check for it.
    auto *timer = Control<FormTimer>(QLatin1String(screen), QStringLiteral("Timer1"));
    if (timer)
        timer->stop();
    return timer;
}

void Ticks(const char *screen, int n)
{
    // The timer is looked up again for each tick, because a tick can close the screen. Ticks left
    // over then do nothing.
    for (int i = 0; i < n; ++i)
        if (FormTimer *timer = StoppedTimer(screen))
            timer->Fire();
}

// A tick of the screen's timer; with `fromBuild`, timed from the building of
// the screen it opens, not from the start of the tick.
Step Tick(const QString &name, const char *screen, std::function<void()> setUp = {}, bool fromBuild = false)
{
    return {name, std::move(setUp), [screen, fromBuild] {
                FormTimer *timer = StoppedTimer(screen);
                // -1 is also what MsToFrame gives when no frame came, so a missing screen counts
                // as a failed measurement.
                return timer ? MsToFrame([timer] { timer->Fire(); }, fromBuild) : -1.0;
            }};
}

void Choose(const char *screen, const char *option)
{
    if (auto *button = Control<QRadioButton>(QLatin1String(screen), QLatin1String(option)))
        button->setChecked(true);
}

QWidget *Mondai(const QString &control)
{
    return Control<QWidget>(QStringLiteral("frmMondai1"), control);
}

void Press(QWidget *button)
{
    // A missing, hidden or disabled button is passed over, so SomeInput can try buttons that the
    // kind on view does not offer.
    if (button && button->isVisible() && button->isEnabled())
        QTest::mouseClick(button, Qt::LeftButton);
}

// Types the answer of the problem on view on the pad, right or wrong (kinds
// answered with digits).
void TypeAnswer(bool right)
{
    const StudySet &set = CurrentSet();
    // The right answer is pressed digit by digit: 12 becomes cmdNum(1), then cmdNum(2). The wrong
    // one is always 99, so it suits only problems with another answer.
    const QString digits = right ? set.problem(set.current()).correct(1) : QStringLiteral("99");
    for (const QChar d : digits)
        Press(Mondai(QStringLiteral("cmdNum(%1)").arg(d)));
}

// Some input on the pad, whatever the kind, so that "つぎ" is enabled as a
// child's answer enables it.
void SomeInput()
{
    // The buttons are tried in turn until one input has enabled "つぎ"; the test comes before the
    // press, so no more is entered than needed.
    for (const char *name : {"cmdNum(1)", "cmdApple", "cmd_SelNum(1)", "cmdPlus"}) {
        if (Mondai(QStringLiteral("cmdNextMondai"))->isEnabled())
            return;
        Press(Mondai(QLatin1String(name)));
    }
    // When none of the buttons helped, "つぎ" is enabled by hand so that the road can go on.
    Mondai(QStringLiteral("cmdNextMondai"))->setEnabled(true);
}

const QString Next = QStringLiteral("つぎ → next problem");

}  // namespace

// A whole test with its review. The answers decide which screens follow, so a change to the number
// of right ones changes the steps needed after the marking.
std::vector<Step> TestRoad()
{
    // The fifth child has no history: a test of kind 1, answered in lblkotae.
    std::vector<Step> road = {
        Click(QStringLiteral("menu → selection"), "frmMenu", "cmdStudy"),
        Click(QStringLiteral("selection → map"), "frmPlayerSelect", "cmdShiken",
              [] { Choose("frmPlayerSelect", "optPlayer(4)"); }),
        Click(QStringLiteral("map → problem"), "frmMap", "cmdAct", [] { Ticks("frmMap", 2); }),
        Click(QStringLiteral("はじめ → problem 1"), "frmMondai1", "cmdNextMondai"),
    };
    // Eight right and two wrong: passed, with a review of two problems.
    for (int n = 1; n <= 9; ++n)
        road.push_back(Click(Next, "frmMondai1", "cmdNextMondai", [n] { TypeAnswer(n <= 8); }));
    // Problem 10 stands apart from the loop because its click opens the marking screen. With
    // problem 9 it is the second wrong answer: 8 right, 2 wrong.
    road.push_back(Click(QStringLiteral("problem 10 → marking"), "frmMondai1", "cmdNextMondai", [] { TypeAnswer(false); }));
    road.push_back(Click(QStringLiteral("marking: てんをつける"), "frmSaiten1", "cmdSaiten"));
    // Ten ticks for the ten problems; the eleventh, below, leaves the marking for the review.
    for (int n = 1; n <= 10; ++n)
        road.push_back(Tick(QStringLiteral("marking: one problem marked"), "frmSaiten1"));
    road.push_back(Tick(QStringLiteral("marking → review"), "frmSaiten1"));
    // The review holds the two problems missed, 9 and 10. Both are now answered right: the first
    // click goes on to the other problem, the second ends the review.
    road.push_back(Click(QStringLiteral("review: こたえあわせ → next"), "frmMondai1", "cmdAwase", [] { TypeAnswer(true); }));
    road.push_back(Click(QStringLiteral("review → map"), "frmMondai1", "cmdAwase", [] { TypeAnswer(true); }));
    // The map's two ticks are fired in the set-up, so the figure covers only the click that leaves
    // it.
    road.push_back(Click(QStringLiteral("map → menu"), "frmMap", "cmdAct", [] { Ticks("frmMap", 2); }));
    return road;
}

std::vector<Step> PracticeRoad()
{
    // Option 0 is the first child, as the options count from 0. The road breaks off the set with
    // やめる and then leaves the selection, so it ends on the menu.
    return {
        Click(QStringLiteral("menu → selection"), "frmMenu", "cmdStudy"),
        Click(QStringLiteral("selection → practice"), "frmPlayerSelect", "cmdRenshu",
              [] { Choose("frmPlayerSelect", "optPlayer(0)"); }),
        Click(QStringLiteral("practice: page 2"), "frmRenshu", "cmdNext"),
        Click(QStringLiteral("practice: page 1"), "frmRenshu", "cmdPrev"),
        Click(QStringLiteral("practice → problem"), "frmRenshu", "cmdMondai(0)"),
        Click(QStringLiteral("problem → menu (やめる)"), "frmMondai1", "cmdCancel"),
        Click(QStringLiteral("menu → selection"), "frmMenu", "cmdStudy"),
        Click(QStringLiteral("selection → menu"), "frmPlayerSelect", "cmdCancel"),
    };
}

std::vector<Step> RecordsRoad()
{
    return {
        Click(QStringLiteral("menu → records"), "frmMenu", "cmdSeiseki"),
        {QStringLiteral("records → one child's pages"), {},
         [] {
             auto *grid = Control<Grid>(QStringLiteral("frmSeiseki1"), QStringLiteral("msgSeiseki"));
             // Row 1, column 1 has an item only if the table was filled; without one there is
             // nothing to click and the step reports -1.
             if (!grid || !grid->item(1, 1))
                 return -1.0;
             const QPoint cell = grid->visualItemRect(grid->item(1, 1)).center();
             // Item views take their mouse events on the viewport, and visualItemRect gives its
             // rectangle in the viewport's coordinates, so the click goes there and not to the
             // grid itself.
             return MsToFrame([grid, cell] { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell); });
         }},
        Click(QStringLiteral("record pages: next page"), "frmSeiseki2", "cmdNext"),
        Click(QStringLiteral("record pages: previous page"), "frmSeiseki2", "cmdPrev"),
        Click(QStringLiteral("one child's pages → records"), "frmSeiseki2", "cmdCancel"),
        Click(QStringLiteral("records → menu"), "frmSeiseki1", "cmdCancel"),
    };
}

std::vector<Step> SettingsRoad()
{
    // The panels are taken in the order 1, 2, 0, so no click repeats the option just chosen, which
    // might paint nothing and run into the time limit.
    return {
        Click(QStringLiteral("menu → settings"), "frmMenu", "cmdSettei"),
        Click(QStringLiteral("settings: default values panel"), "frmSettei", "optSettei(1)"),
        Click(QStringLiteral("settings: order panel"), "frmSettei", "optSettei(2)"),
        Click(QStringLiteral("settings: names panel"), "frmSettei", "optSettei(0)"),
        Click(QStringLiteral("settings → menu"), "frmSettei", "cmdCancel"),
    };
}

std::vector<Step> LapRoad()
{
    return {
        {QStringLiteral("menu → map (lap, set-up)"), {},
         [] {
             // Puts the state where a passed test of the last kind would leave it, without playing
             // one. This happens before MsToFrame starts its clock, so only the opening of the map
             // is timed. Players[1] is the first child, the one optPlayer(0) stands for on the
             // selection screen.
             AppState &app = App();
             app.CurrentPlayer = 1;
             app.CurrentName = app.Players[1].Name;
             app.Players[1].Position = 0;
             app.Players[1].Laps = 1;
             app.CurrentKind = 25;  // a lap is the pass of the last kind
             app.MapPhase = MapVisit::AfterTest;
             return MsToFrame([] { ShowScreen(QStringLiteral("frmMap"), Shown(QStringLiteral("frmMenu"))); });
         }},
        Tick(QStringLiteral("map (lap) → lap finished"), "frmMap", [] { Ticks("frmMap", 1); }),
        // The last tick plays its 33 frames of colours before it opens the menu.
        Tick(QStringLiteral("lap finished → menu"), "frmFinish", [] { Ticks("frmFinish", 2); }, true),
    };
}

std::vector<Step> KindRoad(int kind)
{
    // Two digits with a leading zero: kind 3 gives "kind 03 ", so the names sort by number.
    const QString prefix = QStringLiteral("kind %1 ").arg(kind, 2, 10, QLatin1Char('0'));
    std::vector<Step> road = {
        {prefix + QStringLiteral("practice set opened"), {},
         [kind] {
             // Sets by hand what the selection and practice screens would have chosen. ReviewMode
             // is cleared because a road run earlier may have left it on, and the pass mark and
             // time limit are taken from the general values.
             AppState &app = App();
             app.CurrentPlayer = 1;
             app.CurrentKind = qint16(kind);
             app.CurrentMode = StudyMode::Practice;
             app.ReviewMode = false;
             app.CurrentPassMark = app.PassMark;
             app.CurrentLimitTime = app.LimitTime;
             return MsToFrame([] { ShowScreen(QStringLiteral("frmMondai1"), Shown(QStringLiteral("frmMenu"))); });
         }},
        Click(prefix + QStringLiteral("はじめ"), "frmMondai1", "cmdNextMondai"),
    };
    // "はじめ" has opened problem 1, so nine clicks lead to problem 10. SomeInput is the set-up,
    // which keeps the typing out of the figure; its answers need not be right.
    for (int n = 1; n <= 9; ++n)
        road.push_back(Click(prefix + QStringLiteral("つぎ"), "frmMondai1", "cmdNextMondai", SomeInput));
    return road;
}
