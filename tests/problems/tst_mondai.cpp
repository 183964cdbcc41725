// The problem screen's driver: a whole set, the clock and its limit, leaving,
// help, the debug shortcut and the review's loading.
#include "study/StudySet.h"
#include "core/DataFiles.h"
#include "core/FormTimer.h"
#include "tests/problems/tst_mondai_support.h"
#include "tests/common/FullDisk.h"

#include <QLineEdit>

// Drives the problem screen by clicking its buttons and moving a clock by hand, then checks what
// is shown, what the set has stored and which screen comes next. Settings, stored problems and
// scripted random values are prepared before the screen is opened through the fixture, since
// loading and starting work from them. Time passes by advancing the fixture's clock and then
// calling the timer handler, so no test waits for real minutes. Results are read from the form,
// from the shared App() and CurrentSet() objects, and from the messages, sounds and help topics
// the fixture records. Slots ending in _data supply the rows for the slot of the same name.
class TestMondai : public QObject {
    Q_OBJECT

    // Scripts ten kind-1 problems whose numbers and objects change every time.
    static QList<int> ScriptTenCountingProblems(ScriptedRandom *random)
    {
        QList<int> counts;
        for (int p = 1; p <= 10; ++p) {
            const int n = p;  // 1..10, never the same twice in a row
            // Odd problems pass 1 and even ones 3, so the last argument changes from one problem
            // to the next along with the number.
            ScriptCounting(random, n, p % 2 ? 1 : 3);
            counts.append(n);
        }
        // The list counts from 0 while problems count from 1, so problem p has its number at
        // counts[p - 1].
        return counts;
    }

    static void Press(frmMondai1 *screen, const QString &digits)
    {
        // The string must hold digits alone, because digitValue() gives -1 for anything else and
        // that would index before the first button. "10" presses button 1 and then button 0.
        for (QChar c : digits)
            Click(screen->cmdNum[c.digitValue()]);
    }

private slots:
    void loadingWaitsForTheStart()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        QCOMPARE(s->windowTitle(), QStringLiteral("もれぽ１"));
        QCOMPARE(s->size(), QSize(648, 488));
        QCOMPARE(s->cmdNextMondai->text(), QStringLiteral("はじめ"));
        QCOMPARE(s->lbl_start->text(), QStringLiteral("↓このボタンを\n  おしてください"));
        QCOMPARE(s->lbljissekimm->text(), QStringLiteral(" 0"));
        // Zero means no problem is on the screen yet: loading prepares the form, and the first
        // problem waits for the start button.
        QCOMPARE(CurrentSet().current(), int(0));
        QVERIFY(s->Timer1->isActive());
        QVERIFY(!s->cmdAwase->isVisible());
        for (QPushButton *digit : s->cmdNum)
            QVERIFY(!digit->isVisible());
        QVERIFY(!s->cmdDebug->isVisible());
        // Loading the form seeds the random source exactly once.
        QCOMPARE(f.env.random->reseeds, 1);
        // Every documented control is there under its own name.
        for (const char *name : {"cmdNextMondai", "cmdAwase", "cmdCancel", "cmdHelp", "cmdClear", "cmdNum(0)",
                                 "cmdNum(9)", "cmdPlus", "cmdMinus", "cmdEqual", "cmdApple", "cmdMikan",
                                 "cmdLeft", "cmdRight", "cmd_SelNum(0)", "TXTDebug", "cmdDebug", "lbl_maru",
                                 "lbl_msg", "lbl_start", "lbl_setsumei", "lblsubtittle", "lblmondai",
                                 "lblkotae", "lbl_Ans", "lbl(0)", "lbl(1)", "lblnum(0)", "Imgkotae",
                                 "Image1(0)", "Image1(12)", "Image2(0)", "Image3(0)", "lbl_detail(0)",
                                 "lbl_detail(6)", "Label10", "Label6", "lblmondaisu", "Label1", "Label3",
                                 "lbljissekimm", "Label5", "lbljissekiss", "Label7", "Label4",
                                 "lblmokuhyoutime"})
            QVERIFY2(s->findChild<QWidget *>(QLatin1String(name)), name);
        // Looked up apart from the names above because a QTimer is not a QWidget, so a search for
        // widgets would not find it.
        QVERIFY(s->findChild<QTimer *>(QStringLiteral("Timer1")));
    }

    void limitLabelTakesItsMinuteCounter_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("text");
        // The Japanese minute counter changes its sound with the number before it: 20 takes ぷん and
        // 15 takes ふん, so the label cannot use one fixed suffix.
        QTest::newRow("20") << 20 << QStringLiteral("20ぷん");
        QTest::newRow("15") << 15 << QStringLiteral("15ふん");
    }
    void limitLabelTakesItsMinuteCounter()
    {
        QFETCH(int, limit);
        QFETCH(QString, text);
        ScreenFixture f;
        // The limit has to be in place before open(), as the label is read straight after loading
        // with no tick or click in between.
        App().CurrentLimitTime = qint16(limit);
        QCOMPARE(f.open()->lblmokuhyoutime->text(), text);
    }

    void wholeSetStoresEveryAnswerAndEndsWithTheMessage()
    {
        ScreenFixture f;
        const QList<int> counts = ScriptTenCountingProblems(f.env.random);
        f.env.clock->start = QDateTime(QDate(2026, 6, 1), QTime(10, 15, 30));
        CurrentSet().given(3).part(1) = QStringLiteral("stale");  // the set starts from empty slots
        CurrentSet().setMarkedRight(3, 1 != 0);
        frmMondai1 *s = f.open();
        // Loading alone must wipe what the previous set left, both the given answer and the right
        // mark, before the start button is touched.
        QVERIFY(CurrentSet().given(3).part(1).isEmpty() && CurrentSet().markedRight(3) == 0);

        Click(s->cmdNextMondai);
        QCOMPARE(s->cmdNextMondai->text(), QStringLiteral("つぎ"));
        QVERIFY(s->lbl_start->text().isEmpty());
        QCOMPARE(CurrentSet().startTime(), QTime(10, 15, 30));
        // Starting the clock changes the minutes from the unstarted " 0" to the two-digit "00".
        QCOMPARE(s->lbljissekimm->text(), QStringLiteral("00"));

        QStringList given;
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(CurrentSet().current(), int(p));
            // The count of answers trails the current problem by one, because an answer is counted
            // when the child moves on: while problem 4 is shown, three are stored.
            QCOMPARE(CurrentSet().answered(), int(p - 1));
            QCOMPARE(s->lblmondaisu->text(), QString::number(p));
            QCOMPARE(s->lbl_setsumei->text(), QStringLiteral("いくつあるかな？　かぞえてみよう！"));
            QCOMPARE(s->lbl_msg->text(), QStringLiteral("すうじのボタンをえらんでおしてください"));
            QCOMPARE(CurrentSet().problem(p).kind, int(1));
            QCOMPARE(CurrentSet().problem(p).number(1), qint16(counts[p - 1]));
            // The pictures of this problem only: the last one's are gone.
            for (int k = 1; k <= counts[p - 1]; ++k)
                QVERIFY(s->Image2[k] && s->Image2[k]->isVisible());
            // The picture slots are used from 1 upwards, so with n objects the slot n + 1 must be
            // null; for problem 10 that is slot 11.
            QVERIFY(!s->Image2[counts[p - 1] + 1]);
            // A problem opens with nothing to store or clear, so both buttons stay disabled until
            // a digit is pressed.
            QVERIFY(!s->cmdNextMondai->isEnabled());
            QVERIFY(!s->cmdClear->isEnabled());
            // Problems 4 and 9 are answered wrongly.
            const QString answer = QString::number(p == 4 || p == 9 ? counts[p - 1] + 1 : counts[p - 1]);
            // Problem 9 gets 9 + 1 = 10 as its wrong answer and problem 10 gets 10 as its right
            // one, so these two also check that a second digit is appended to the first.
            Press(s, answer);
            QCOMPARE(s->lblkotae->text(), answer);
            given << answer;
            if (p == 10) {
                // The time moves on before the tenth answer is handed in, because that click ends
                // the set and fixes its time: 187000 ms is 187 s, or 3 * 60 + 7.
                f.env.clock->advance(187000);  // 3 minutes 7 seconds
                s->Timer1_Timer();
                QCOMPARE(s->lbljissekimm->text(), QStringLiteral("03"));
                QCOMPARE(s->lbljissekiss->text(), QStringLiteral("07"));
                QCOMPARE(s->Label5->text(), QStringLiteral("ぷん"));
            }
            Click(s->cmdNextMondai);
        }
        for (int p = 1; p <= 10; ++p) {
            // The answers are compared as typed, wrong ones included. The second part stays empty
            // because a counting problem has one box.
            QCOMPARE(CurrentSet().given(p).part(1), given[p - 1]);
            QVERIFY(CurrentSet().given(p).part(2).isEmpty());
        }
        // Problem 4 was answered 5 where 4 is correct, so the stored answer must differ, while
        // problem 5 must match. Storing does not correct anything.
        QCOMPARE(CurrentSet().given(4).part(1) == CurrentSet().problem(4).correct(1), false);
        QCOMPARE(CurrentSet().given(5).part(1), CurrentSet().problem(5).correct(1));
        QCOMPARE(CurrentSet().answered(), int(10));
        QCOMPARE(CurrentSet().elapsedSeconds(), int(187));
        QCOMPARE(f.env.messages->calls.size(), 1);
        QCOMPARE(f.env.messages->calls[0].text, QStringLiteral("もんだいはおわりました。\nさあ、さいてんをしましょう。"));
        QCOMPARE(f.env.messages->calls[0].title, QStringLiteral("もれぽになれるかな!?"));
        QVERIFY(f.unloaded());
        QVERIFY(f.marking());
    }

    void timeRunsOutOnProblemSix()
    {
        ScreenFixture f;
        ScriptTenCountingProblems(f.env.random);
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        for (int p = 1; p <= 5; ++p) {
            // The same answer is given whatever the problem shows; this test is about what gets
            // stored, not whether it is right.
            Press(s, QStringLiteral("3"));
            Click(s->cmdNextMondai);
        }
        Press(s, QStringLiteral("5"));  // on the screen, never stored
        // The clock takes milliseconds, so this is 1200 s, the value expected as elapsed time
        // below.
        f.env.clock->advance(20 * 60 * 1000);
        s->Timer1_Timer();

        QCOMPARE(f.env.messages->calls.size(), 1);
        QCOMPARE(f.env.messages->calls[0].text, QStringLiteral("じかんです。\nさあ、てんをつけましょう。"));
        // Problem 6 is on the screen with a digit in its box, but it was never handed in, so it
        // does not count.
        QCOMPARE(CurrentSet().answered(), int(5));
        QCOMPARE(CurrentSet().elapsedSeconds(), int(1200));
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(CurrentSet().given(p).part(1), QStringLiteral("3"));
        // The problems the child never reached are still made when time runs out, from the rest of
        // the script. Problem 8, for example, has kind 1, the correct answer "8" and an empty
        // given answer, so the marking has a full set of ten to work on.
        for (int p = 6; p <= 10; ++p) {
            QVERIFY(CurrentSet().given(p).part(1).isEmpty());
            QCOMPARE(CurrentSet().problem(p).kind, int(1));
            QCOMPARE(CurrentSet().problem(p).correct(1), QString::number(p));
        }
        QVERIFY(!s->Timer1->isActive());
        QVERIFY(f.unloaded());
        QVERIFY(f.marking());
    }

    void timeRunsOutOnProblemTenMakesNothing()
    {
        ScreenFixture f;
        ScriptTenCountingProblems(f.env.random);
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        for (int p = 1; p <= 9; ++p) {
            Press(s, QStringLiteral("1"));
            Click(s->cmdNextMondai);
        }
        QCOMPARE(CurrentSet().current(), int(10));
        // Kept before the timeout so that a problem 10 made a second time would show up as a
        // changed answer.
        const QString correct10 = CurrentSet().problem(10).correct(1);
        f.env.clock->advance(20 * 60 * 1000);
        s->Timer1_Timer();
        QCOMPARE(CurrentSet().answered(), int(9));
        QCOMPARE(CurrentSet().problem(10).correct(1), correct10);
        // The ten scripted problems have used up the script by now, the last of them when problem
        // 10 was shown, so there is nothing left to fill in at the timeout.
        QVERIFY(f.env.random->values.isEmpty());
        QVERIFY(f.unloaded());
    }

    void clockEndsTheSetAtTheLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QTime>("startOfDay");
        QTest::addColumn<QString>("minutesShown");
        QTest::newRow("1 minute") << 1 << QTime(9, 0) << QStringLiteral("01");
        // An hour and more is shown as whole minutes, and the night does not reset it.
        QTest::newRow("60 minutes across midnight") << 60 << QTime(23, 30) << QStringLiteral("60");
    }
    void clockEndsTheSetAtTheLimit()
    {
        QFETCH(int, limit);
        QFETCH(QTime, startOfDay);
        QFETCH(QString, minutesShown);
        ScreenFixture f;
        App().CurrentLimitTime = qint16(limit);
        ScriptTenCountingProblems(f.env.random);
        // In the second row 23:30 plus 60 minutes is 00:30 the next day. A difference of times of
        // day alone would go negative there, so the date has to count as well.
        f.env.clock->start = QDateTime(QDate(2026, 6, 1), startOfDay);
        frmMondai1 *s = f.open();
        s->Timer1_Timer();  // before the start both labels read 0
        QVERIFY(f.env.messages->calls.isEmpty());
        Click(s->cmdNextMondai);
        QCOMPARE(CurrentSet().startTime(), startOfDay);

        // The limit is approached in three steps. For 1 minute the ticks fall at 59.0 s, 59.5 s
        // and 60.0 s; the first two must leave the set running, and the third must end it.
        f.env.clock->advance(limit * 60000 - 1000);
        s->Timer1_Timer();
        QVERIFY(f.env.messages->calls.isEmpty());
        QCOMPARE(s->lbljissekiss->text(), QStringLiteral("59"));
        f.env.clock->advance(500);
        s->Timer1_Timer();
        QVERIFY(f.env.messages->calls.isEmpty());
        f.env.clock->advance(500);
        s->Timer1_Timer();
        QCOMPARE(s->lbljissekimm->text(), minutesShown);
        QCOMPARE(s->lbljissekiss->text(), QStringLiteral("00"));
        QCOMPARE(f.env.messages->calls.size(), 1);
        // Seconds are expected from the limit itself: 60 in the first row and 3600 in the second.
        QCOMPARE(CurrentSet().elapsedSeconds(), int(limit * 60));
        QCOMPARE(CurrentSet().answered(), int(0));
        QVERIFY(f.unloaded());
    }

    // The clock ticks every half second, so the tenth answer may come after
    // the next second has begun but before the tick that would show it: the
    // marking screen and the record keep the time the clock last showed.
    void setEndingBetweenTicksKeepsTheTimeLastShown()
    {
        ScreenFixture f;
        // A history record belongs to a player, so one must exist and be current for the marking
        // to have somewhere to store the result.
        App().PlayerCount = 1;
        App().CurrentPlayer = 1;
        const QList<int> counts = ScriptTenCountingProblems(f.env.random);
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        for (int p = 1; p <= 10; ++p) {
            Press(s, QString::number(counts[p - 1]));
            if (p == 10) {
                // At 5.5 s the label drops the half second and shows 05, which becomes the last
                // time the child sees.
                f.env.clock->advance(5'500);
                s->Timer1_Timer();
                QCOMPARE(s->lbljissekiss->text(), QStringLiteral("05"));
                f.env.clock->advance(700);  // 6.2 s: the tick due at 6.5 s never comes
            }
            Click(s->cmdNextMondai);
        }
        QCOMPARE(s->lbljissekimm->text() + s->lbljissekiss->text(), QStringLiteral("0005"));
        // The real time at the last click is 6.2 s, yet 5 is kept, so the label, the marking
        // screen and the history agree.
        QCOMPARE(CurrentSet().elapsedSeconds(), 5);
        QWidget *marking = f.marking();
        QVERIFY(marking);
        // The marking screen writes the seconds without the leading zero the problem screen uses.
        QCOMPARE(marking->findChild<QLabel *>(QStringLiteral("lbljissekiss"))->text(), QStringLiteral("5"));

        Click(marking->findChild<QPushButton *>(QStringLiteral("cmdSaiten")));
        auto *marks = marking->findChild<FormTimer *>(QStringLiteral("Timer1"));
        // The marking works through its timer, so the ticks are fired by hand until the record
        // appears. The bound of 12 makes a record that never comes fail the size check below
        // instead of looping forever.
        for (int tick = 0; tick < 12 && ReadHistory(1).isEmpty(); ++tick)
            marks->Fire();
        const QList<HistoryRecord> history = ReadHistory(1);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history[0].Seconds, qint16(5));
    }

    // A tick that comes late at the limit still ends the set there, and the
    // clock stops at the limit as the marking screen shows it.
    void lateTickAtTheLimitShowsTheLimit()
    {
        ScreenFixture f;
        App().CurrentLimitTime = 1;
        ScriptTenCountingProblems(f.env.random);
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        f.env.clock->advance(59'500);
        s->Timer1_Timer();
        QVERIFY(f.env.messages->calls.isEmpty());
        // The tick that should have come at 60 s is missing, so the handler first sees the limit
        // when it is already 1.5 s behind.
        f.env.clock->advance(2'000);  // the window was busy: 61.5 s
        s->Timer1_Timer();
        QCOMPARE(f.env.messages->calls.size(), 1);
        QCOMPARE(s->lbljissekimm->text() + s->lbljissekiss->text(), QStringLiteral("0100"));
        // The elapsed time is cut to the limit: 61.5 s is kept as 60, and the labels read 01 and
        // 00, not 01 and 01.
        QCOMPARE(CurrentSet().elapsedSeconds(), 60);
    }

    void minutesLabelTakesItsCounter()
    {
        ScreenFixture f;
        ScriptTenCountingProblems(f.env.random);
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        // 123000 ms is 2 minutes 3 seconds. Two minutes take ふん, unlike the three minutes in the
        // whole-set test, which take ぷん, so the suffix has to be updated as the minutes change.
        f.env.clock->advance(2 * 60000 + 3000);
        s->Timer1_Timer();
        QCOMPARE(s->lbljissekimm->text(), QStringLiteral("02"));
        QCOMPARE(s->Label5->text(), QStringLiteral("ふん"));
        QCOMPARE(s->lbljissekiss->text(), QStringLiteral("03"));
    }

    void noLimitEndsTheSetBeforeItStartsWithNothingAnswered()
    {
        ScreenFixture f;
        App().CurrentLimitTime = 0;  // what an unreadable setting leaves
        CurrentSet().setAnswered(10);    // from the set before
        ScriptTenCountingProblems(f.env.random);
        frmMondai1 *s = f.open();
        // With a limit of 0 even an elapsed time of 0 has reached it, so the first tick ends the
        // set although the start button was never clicked.
        s->Timer1_Timer();
        // The 10 left by the previous set must be gone, or the marking would take ten empty
        // answers as handed in.
        QCOMPARE(CurrentSet().answered(), int(0));
        // As with any timeout the set is filled up, here from problem 1 on, because none had been
        // shown.
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(CurrentSet().problem(p).kind, int(1));
            QVERIFY(CurrentSet().given(p).part(1).isEmpty());
        }
        QVERIFY(f.unloaded());
    }

    void cancelInANormalSetGoesStraightToTheMenu()
    {
        ScreenFixture f(1, StudyMode::Test);
        CurrentSet().setCorrect(10);  // left from an earlier set; asks nothing here
        ScriptTenCountingProblems(f.env.random);
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        Click(s->cmdCancel);
        // ReviewMode is off, so a full score left over from before must not bring up the question.
        // Leaving a running set needs no consent.
        QVERIFY(f.env.messages->calls.isEmpty());
        QVERIFY(f.unloaded());
        QVERIFY(f.menu());
    }

    void cancelInTheReviewOfAPassedTestAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("fromTheFrame");
        QTest::newRow("no") << false << false;
        QTest::newRow("yes") << true << false;
        QTest::newRow("closing, no") << false << true;
        QTest::newRow("closing, yes") << true << true;
    }
    void cancelInTheReviewOfAPassedTestAsksFirst()
    {
        QFETCH(bool, yes);
        QFETCH(bool, fromTheFrame);
        ScreenFixture f(1, StudyMode::Test);
        AppState &app = App();
        app.ReviewMode = true;
        app.CurrentPassMark = 80;
        CurrentSet().begin(app.CurrentKind, app.CurrentMode, app.CurrentPassMark);
        // Eight of ten right is exactly the pass mark of 80, so this also checks that reaching the
        // mark is enough to count as passed.
        CurrentSet().setCorrect(8);
        for (int p = 1; p <= 10; ++p) {
            CurrentSet().problem(p).kind = 1;
            CurrentSet().problem(p).number(1) = 4;
            CurrentSet().problem(p).number(2) = 2;
            CurrentSet().problem(p).correct(1) = QStringLiteral("4");
            // Problems 3 and 8 are marked wrong, so the review opens at problem 3; the check at
            // the end relies on that.
            CurrentSet().setMarkedRight(p, !(p == 3 || p == 8));
        }
        // The reply is queued before anything is clicked, because the question is answered inside
        // the click or the close itself.
        f.env.messages->answers.enqueue(yes);
        frmMondai1 *s = f.open();
        // The window frame and the cancel button must lead to the same question, so closing the
        // window is no way round it.
        if (fromTheFrame)
            s->close();
        else
            Click(s->cmdCancel);
        QCOMPARE(f.env.messages->calls.size(), 1);
        QCOMPARE(f.env.messages->calls[0].text, QStringLiteral("せいせきはきろくされません。\nいいですか？"));
        QVERIFY(f.env.messages->calls[0].question);
        // Saying no keeps the form loaded and on the same problem; saying yes unloads it and shows
        // the menu.
        QCOMPARE(f.unloaded(), yes);
        QCOMPARE(bool(f.menu()), yes);
        if (!yes) {
            QVERIFY(s->isVisible());
            QCOMPARE(CurrentSet().current(), int(3));
        }
    }

    void helpOpensTopic34()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        Click(s->cmdHelp);
        // The key goes to an active window, so the result does not depend on which window had the
        // focus before.
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        QTest::keyClick(s, Qt::Key_F1);
        // One entry comes from the button and one from F1; both must ask for the same topic, and
        // neither may ask twice.
        QCOMPARE(f.env.help->topics, (QList<int>{34, 34}));
    }

    void debugShortcutAnswersTheRestOfTheSet_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("wrong");
        QTest::newRow("problem 3 wrong") << QStringLiteral("3") << 3;
        QTest::newRow("empty: all right") << QString() << 0;
        // Text that is no number names no problem, just like an empty box, so the expected wrong
        // problem is 0, which matches none of 1 to 10.
        QTest::newRow("not a number: all right") << QStringLiteral("ab") << 0;
    }
    void debugShortcutAnswersTheRestOfTheSet()
    {
        QFETCH(QString, typed);
        QFETCH(int, wrong);
        ScreenFixture f;
        App().DebugMode = true;
        ScriptTenCountingProblems(f.env.random);
        frmMondai1 *s = f.open();
        QVERIFY(s->cmdDebug->isVisible());
        QVERIFY(s->TXTDebug->isVisible());
        QCOMPARE(s->TXTDebug->maxLength(), 2);
        s->TXTDebug->setText(typed);
        // The start button is not clicked first: the shortcut makes and answers the whole set from
        // the unstarted screen.
        Click(s->cmdDebug);
        for (int p = 1; p <= 10; ++p) {
            const int correct = CurrentSet().problem(p).correct(1).toInt();
            // The chosen problem gets its correct answer plus one. Typing 3 gives problem 3, whose
            // answer is 3, a stored 4, while the other nine are stored right.
            QCOMPARE(CurrentSet().given(p).part(1), QString::number(p == wrong ? correct + 1 : correct));
        }
        QCOMPARE(CurrentSet().answered(), int(10));
        QVERIFY(f.unloaded());
    }

    void reviewShowsTheStoredProblemsWithoutDrawing()
    {
        ScreenFixture f(1, StudyMode::Practice);
        AppState &app = App();
        app.ReviewMode = true;
        app.CurrentPassMark = 60;
        CurrentSet().begin(app.CurrentKind, app.CurrentMode, app.CurrentPassMark);
        // The score is set apart from the marks below. 3 out of 10 under a pass mark of 60 makes
        // this a failed set, which decides how the review ends; the marks decide which problems
        // are asked again.
        CurrentSet().setCorrect(3);
        // Values chosen to be recognised later: if showing a stored problem drew new numbers, the
        // 9 and the 4 would no longer be there.
        CurrentSet().setLastDraws({9, 4, 0, 0, 0});
        for (int p = 1; p <= 10; ++p) {
            CurrentSet().problem(p).kind = 1;
            // Problem 4 has 6 objects and the others 2, so the pictures reveal whether the right
            // slot is shown.
            CurrentSet().problem(p).number(1) = qint16(p == 4 ? 6 : 2);
            CurrentSet().problem(p).number(2) = qint16(p == 4 ? 3 : 1);
            CurrentSet().problem(p).correct(1) = QString::number(CurrentSet().problem(p).number(1));
            CurrentSet().problem(p).hint(1) = QStringLiteral("いくつあるかな？　かぞえてみよう！");
            // No digit button can produce an "x", so finding it afterwards proves that the review
            // did not overwrite the given answer.
            CurrentSet().given(p).part(1) = QStringLiteral("x");
            CurrentSet().setMarkedRight(p, !(p == 4 || p == 7));
        }
        frmMondai1 *s = f.open();

        QCOMPARE(CurrentSet().current(), int(4));
        QCOMPARE(s->lblmondaisu->text(), QStringLiteral("4"));
        QCOMPARE(s->lbl_setsumei->text(), QStringLiteral("いくつあるかな？　かぞえてみよう！"));
        QCOMPARE(s->lblsubtittle->text(), QStringLiteral("まちがえたもんだいのふくしゅうだよ。"));
        QVERIFY(s->lblsubtittle->isVisible());
        for (int k = 1; k <= 6; ++k)
            QVERIFY(s->Image2[k] && s->Image2[k]->isVisible());
        QVERIFY(!s->Image2[7]);
        QCOMPARE(s->Image2[1]->property("picture").toString(), QStringLiteral("object02_lemon.svg"));
        // Nothing was drawn: the slot and the remembered draws are as they were.
        QCOMPARE(CurrentSet().problem(4).number(1), qint16(6));
        QCOMPARE(CurrentSet().lastDraws()[0], qint16(9));
        QCOMPARE(CurrentSet().lastDraws()[1], qint16(4));
        // In a review nothing is handed in and no time is measured, so the check button takes the
        // place of the next button and the clock with its labels is gone.
        QVERIFY(!s->cmdNextMondai->isVisible());
        QVERIFY(s->cmdAwase->isVisible() && s->cmdAwase->isEnabled());
        QVERIFY(!s->lbljissekimm->isVisible() && !s->Label5->isVisible() && !s->lblmokuhyoutime->isVisible());
        QVERIFY(!s->Timer1->isActive());

        // A wrong answer may be tried again; a right one moves on to problem 7.
        Press(s, QStringLiteral("5"));
        // Pressing a digit moves the focus to the check button.
        QCOMPARE(s->focusWidget(), static_cast<QWidget *>(s->cmdAwase));
        Click(s->cmdAwase);
        QCOMPARE(f.env.messages->calls.last().text, QStringLiteral("まちがいです。\nもういちどやりなおしてください。"));
        QVERIFY(s->lblkotae->text().isEmpty());
        // A wrong try empties the box but keeps the problem, and it can be repeated; a set in
        // progress offers the check once per problem instead.
        QCOMPARE(CurrentSet().current(), int(4));
        Press(s, QStringLiteral("6"));
        Click(s->cmdAwase);
        QCOMPARE(f.env.sound->fileNames().last(), QStringLiteral("maru.wav"));
        // The circle for a right answer stays through a wait of three steps, during which events
        // can still arrive; the next test presses the button in that gap.
        QCOMPARE(f.env.wait->steps, 3);
        QCOMPARE(CurrentSet().current(), int(7));
        // Problem 7 has 2 objects, so the pictures 3 to 6 of problem 4 must have been removed, and
        // the circle hidden again.
        QVERIFY(!s->Image2[3]);
        QVERIFY(s->Image2[2] && !s->lbl_maru->isVisible());

        // The last one ends the review of this failed set on the menu, storing nothing.
        Press(s, QStringLiteral("2"));
        Click(s->cmdAwase);
        QCOMPARE(f.env.messages->calls.last().text, QStringLiteral("ふくしゅうはおわりです。"));
        QVERIFY(f.unloaded());
        QVERIFY(f.menu());
        QCOMPARE(CurrentSet().given(4).part(1), QStringLiteral("x"));
        QCOMPARE(CurrentSet().markedRight(4), qint16(0));
    }

    void aSecondCheckDuringTheReviewWaitIsIgnored()
    {
        ScreenFixture f(1, StudyMode::Practice);
        AppState &app = App();
        app.ReviewMode = true;
        CurrentSet().setCorrect(2);
        for (int p = 1; p <= 10; ++p) {
            CurrentSet().problem(p).kind = 1;
            CurrentSet().problem(p).number(1) = 2;
            CurrentSet().problem(p).number(2) = 1;
            CurrentSet().problem(p).correct(1) = QStringLiteral("2");
            // Problems 2, 5 and 9 are wrong. A second check that got through would move on twice
            // and land on 9 instead of 5.
            CurrentSet().setMarkedRight(p, !(p == 2 || p == 5 || p == 9));
        }
        frmMondai1 *s = f.open();
        QCOMPARE(CurrentSet().current(), int(2));
        // The callback runs inside the wait of the first click, so the handler is entered a second
        // time before the first call has returned. It must be set before that click.
        f.env.wait->onStep = [s](int step) {
            if (step == 1)
                s->cmdAwase_Click();  // the child presses again while the circle shows
        };
        Press(s, QStringLiteral("2"));
        Click(s->cmdAwase);
        QCOMPARE(CurrentSet().current(), int(5));  // problem 5 is not skipped
    }

    void reviewEndsByTheResultOfTheSet_data()
    {
        QTest::addColumn<StudyMode>("mode");
        QTest::addColumn<int>("correct");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<MapVisit>("mapPhase");
        QTest::addColumn<bool>("diskFull");
        const StudyMode test = StudyMode::Test, practice = StudyMode::Practice;
        const MapVisit after = MapVisit::AfterTest, none = MapVisit::None;
        QTest::newRow("passed test") << test << 9 << true << after << false;
        QTest::newRow("passed practice") << practice << 9 << true << none << false;
        // The marking screen does not run in this test, so the history is still empty here; the
        // review must not add a record of its own for a failed test.
        QTest::newRow("failed test: stored by the marking") << test << 5 << false << none << false;
        // Not stored: the guardian is told, and the child goes on as after a store.
        QTest::newRow("passed test, disk full") << test << 9 << false << after << true;
        QTest::newRow("passed practice, disk full") << practice << 9 << false << none << true;
    }
    void reviewEndsByTheResultOfTheSet()
    {
        QFETCH(StudyMode, mode);
        QFETCH(int, correct);
        QFETCH(bool, stored);
        QFETCH(MapVisit, mapPhase);
        QFETCH(bool, diskFull);
        ScreenFixture f(3, mode);
        AppState &app = App();
        app.ReviewMode = true;
        app.CurrentPassMark = 80;
        // With a pass mark of 80, 9 right passes and 5 right fails, whatever the marks below say.
        CurrentSet().setCorrect(qint16(correct));
        app.PlayerCount = 1;
        app.CurrentPlayer = 1;
        for (int p = 1; p <= 10; ++p) {
            CurrentSet().problem(p).kind = 3;
            CurrentSet().problem(p).number(1) = 4;
            CurrentSet().problem(p).number(2) = 2;
            CurrentSet().problem(p).correct(1) = QStringLiteral("4");
            CurrentSet().setMarkedRight(p, !(p == 10));
        }
        frmMondai1 *s = f.open();
        // Only the last problem was wrong: it is asked at once.
        QCOMPARE(CurrentSet().current(), int(10));
        QCOMPARE(s->lblmondaisu->text(), QStringLiteral("10"));
        Press(s, QStringLiteral("4"));
        {
            // The disk is full only for the click that ends the review. The scope closes before
            // the history is read, so the reading is done under normal conditions.
            std::unique_ptr<FullDisk> full(diskFull ? new FullDisk : nullptr);
            Click(s->cmdAwase);
        }

        QStringList last;
        for (const MessageCall &call : f.env.messages->calls)
            last << call.text;
        // The notice about the failed store comes after the closing message, so it is taken off
        // the end first and the closing message must then be last in every row.
        if (diskFull)
            QCOMPARE(last.takeLast(), CurrentSet().notStoredText());
        QCOMPARE(last.last(), QStringLiteral("ふくしゅうはおわりです。"));
        // The two counters are added so that one check serves both modes: the sum is 1 after a
        // store and 0 without one.
        QCOMPARE(int(app.Players[1].TestsTaken + app.Players[1].PracticeTaken), stored ? 1 : 0);
        const QList<HistoryRecord> history = ReadHistory(1);
        QCOMPARE(history.size(), stored ? 1 : 0);
        if (stored) {
            QCOMPARE(history[0].Passed, true);
            QCOMPARE(history[0].Mode, mode);
            QCOMPARE(history[0].Kind, qint16(3));
        }
        QCOMPARE(app.MapPhase, mapPhase);
        QVERIFY(f.unloaded());
        // A passed test goes on to the map even when it could not be stored; passed practice and
        // failed tests return to the menu.
        QVERIFY(f.shown(mapPhase == MapVisit::AfterTest ? QStringLiteral("frmMap") : QStringLiteral("frmMenu")));
    }

    void checkComparesBothBoxesOfAGapRow_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("right");
        QTest::newRow("both right") << "6" << "8" << true;
        QTest::newRow("second box wrong") << "6" << "9" << false;
        QTest::newRow("first box wrong") << "7" << "8" << false;
    }
    void checkComparesBothBoxesOfAGapRow()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, right);
        ScreenFixture f(8, StudyMode::Practice);
        frmMondai1 *s = f.open();
        // The row is put on the screen directly, so the boxes expect 6 and 8 without a scripted
        // draw or a click on the start button.
        f.showSlot(8, {5, 2, 4, 0, 5});  // 5 □ 7 □ 9
        Press(s, first);
        // Moves the hand to the second box; without it the second answer would be typed into the
        // first.
        Click(s->cmdRight);
        Press(s, second);
        Click(s->cmdAwase);
        QCOMPARE(s->lbl_maru->isVisible(), right);
        QCOMPARE(f.env.messages->calls.size(), right ? 0 : 1);
        if (!right) {
            QCOMPARE(f.env.messages->calls[0].text, QStringLiteral("まちがいです。\nもういちどやりなおしてください。"));
            // The clear empties the box under the hand only.
            QCOMPARE(s->lbl[0]->text(), first);
            // With 7 and 8 typed the first box is the wrong one, yet it keeps its 7 and the second
            // loses its 8, because clearing goes by where the hand is and not by which box is
            // wrong.
            QVERIFY(s->lbl[1]->text().isEmpty());
        }
    }

    void checkDuringASetIsOfferedOncePerProblem_data()
    {
        QTest::addColumn<AnswerChecking>("timing");
        QTest::addColumn<StudyMode>("mode");
        QTest::addColumn<bool>("offered");
        const StudyMode test = StudyMode::Test, practice = StudyMode::Practice;
        QTest::newRow("always, test") << AnswerChecking::Always << test << true;
        QTest::newRow("always, practice") << AnswerChecking::Always << practice << true;
        QTest::newRow("practice only, test") << AnswerChecking::InPracticeOnly << test << false;
        QTest::newRow("practice only, practice") << AnswerChecking::InPracticeOnly << practice << true;
        QTest::newRow("never, test") << AnswerChecking::Never << test << false;
        QTest::newRow("never, practice") << AnswerChecking::Never << practice << false;
    }
    void checkDuringASetIsOfferedOncePerProblem()
    {
        QFETCH(AnswerChecking, timing);
        QFETCH(StudyMode, mode);
        QFETCH(bool, offered);
        ScreenFixture f(1, mode);
        // Set before the first problem is shown, because it decides together with the mode whether
        // the check button appears.
        App().AnswerTiming = timing;
        ScriptTenCountingProblems(f.env.random);
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        Press(s, QStringLiteral("9"));  // problem 1 shows one object
        QCOMPARE(s->cmdAwase->isVisible(), offered);
        // Rows without the offer end here, since what follows clicks the check button.
        if (!offered)
            return;
        Click(s->cmdAwase);
        QCOMPARE(f.env.messages->calls.size(), 1);
        QVERIFY(s->lblkotae->text().isEmpty());
        QVERIFY(!s->cmdNextMondai->isEnabled());
        // The one check for this problem is used up: the button stays in sight but disabled, and
        // the next digit hides it.
        QVERIFY(s->cmdAwase->isVisible() && !s->cmdAwase->isEnabled());
        Press(s, QStringLiteral("1"));
        QVERIFY(!s->cmdAwase->isVisible());
        Click(s->cmdNextMondai);
        // The answer typed after the failed check is the one stored, not the 9 that was checked.
        QCOMPARE(CurrentSet().given(1).part(1), QStringLiteral("1"));
        Press(s, QStringLiteral("2"));
        // A new problem brings a new check, so the button works again for problem 2, whose two
        // objects make "2" right.
        Click(s->cmdAwase);
        QVERIFY(s->lbl_maru->isVisible());
        QCOMPARE(f.env.sound->fileNames().last(), QStringLiteral("maru.wav"));
    }

    void aKindWithoutAGeneratorLeavesToTheMenu()
    {
        ScreenFixture f(26);
        frmMondai1 *s = f.open();
        // The missing generator shows when the start button asks for the first problem. The screen
        // then gives one message and leaves for the menu instead of staying with an empty problem.
        Click(s->cmdNextMondai);
        QCOMPARE(f.env.messages->calls.size(), 1);
        QVERIFY(f.unloaded());
        QVERIFY(f.menu());
    }
};

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMondai)
#include "tst_mondai.moc"
