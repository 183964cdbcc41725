// The keyboard on the problem screen: each key presses the button it stands
// for, only while that button is shown and enabled, once per press, and a key
// pressed while a number is read out waits for the clip like a click.
#include "study/StudySet.h"
#include "core/DataFiles.h"
#include "core/SeededRandom.h"
#include "records/frmSaiten1.h"
#include "tests/problems/tst_mondai_support.h"

namespace {

const int Keypad = int(Qt::KeypadModifier);

// A key press where a real one lands: on the widget that has the focus.
void Type(frmMondai1 *s, int combined, bool held = false)
{
    const QKeyCombination k = QKeyCombination::fromCombined(combined);
    QWidget *target = s->focusWidget() ? s->focusWidget() : s;
    QTest::keyPress(target, k.key(), k.keyboardModifiers());
    if (held) {
        QKeyEvent repeat(QEvent::KeyPress, k.key(), k.keyboardModifiers(), QString(), true);
        QApplication::sendEvent(target, &repeat);
    }
    QTest::keyRelease(target, k.key(), k.keyboardModifiers());
}

// The button whose click a key of the set below stands for.
QPushButton *ButtonOf(frmMondai1 *s, int key)
{
    if (key == Qt::Key_Backspace)
        return s->cmdClear;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return s->cmdNextMondai;
    return s->cmdNum[key - Qt::Key_0];
}

// A kind-1 test set answered by clicks or by keys (the keypad on even
// problems): a wrong digit cleared, then the count. All are right, so the
// marking stores the set at once. Gives the answers kept and that record.
QStringList AnswerASet(bool byKeys)
{
    ScreenFixture f(1, StudyMode::Test);
    App().PlayerCount = 1;
    App().CurrentPlayer = 1;
    for (int p = 1; p <= 10; ++p)
        ScriptCounting(f.env.random, p, p % 2 ? 1 : 3);
    frmMondai1 *s = f.open();
    auto press = [&](int key, int modifiers) {
        if (byKeys)
            Type(s, key | modifiers);
        else
            Click(ButtonOf(s, key));
    };
    press(Qt::Key_Return, 0);
    for (int p = 1; p <= 10; ++p) {
        const int modifiers = byKeys && p % 2 == 0 ? Keypad : 0;
        press(Qt::Key_9, modifiers);
        press(Qt::Key_Backspace, 0);
        for (QChar digit : QString::number(p))
            press(Qt::Key_0 + digit.digitValue(), modifiers);
        f.env.clock->advance(9000);
        s->Timer1_Timer();  // the clock shows the time before the answer goes on
        press(modifiers ? Qt::Key_Enter : Qt::Key_Return, modifiers);
    }
    QStringList kept;
    for (int p = 1; p <= 10; ++p)
        kept << CurrentSet().given(p).part(1);
    // The marking screen marks and stores the set, a problem a tick.
    auto *marking = qobject_cast<frmSaiten1 *>(f.marking());
    if (!marking)
        return {QStringLiteral("the set did not end")};
    Click(marking->cmdSaiten);
    for (int tick = 0; tick <= 10; ++tick)
        marking->Timer1->Fire();
    for (const HistoryRecord &h : ReadHistory(1))
        kept << QStringLiteral("%1 %2 [%3] %4 %5 %6 %7 %8")
                    .arg(h.Mode == StudyMode::Test ? QStringLiteral("test") : QStringLiteral("not a test"))
                    .arg(h.Kind)
                    .arg(h.Stamp)
                    .arg(h.ProblemCount)
                    .arg(h.Answered)
                    .arg(h.Correct)
                    .arg(h.Seconds)
                    .arg(h.Passed ? QStringLiteral("passed") : QStringLiteral("not passed"));
    return kept;
}

}  // namespace

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void aSetByKeysIsTheSetByClicks()
    {
        const QStringList byClicks = AnswerASet(false);
        QCOMPARE(byClicks.size(), 11);
        QCOMPARE(byClicks[9], QStringLiteral("10"));
        QCOMPARE(byClicks[10], QStringLiteral("test 1 [20260601 090130 ] 10 10 10 90 passed"));
        QCOMPARE(AnswerASet(true), byClicks);
    }

    void keysPressTheirButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<StudyMode>("mode");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("held");  // each press followed by an auto-repeat of it
        QTest::addColumn<QString>("answer");  // on the screen afterwards
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("sounds");
        const int shift = int(Qt::ShiftModifier);
        const QStringList none;
        const StudyMode test = StudyMode::Test, practice = StudyMode::Practice;
        QTest::newRow("main row") << 1 << test << QList<int>{Qt::Key_1, Qt::Key_2} << false << "12" << 1
                                  << QStringList{"1.wav", "2.wav"};
        QTest::newRow("keypad") << 1 << test << QList<int>{Qt::Key_4 | Keypad, Qt::Key_0 | Keypad} << false << "40"
                                << 1 << QStringList{"4.wav", "0.wav"};
        QTest::newRow("a held key is one press") << 1 << test << QList<int>{Qt::Key_3} << true << "3" << 1
                                                 << QStringList{"3.wav"};
        QTest::newRow("operators hidden on kind 1")
            << 1 << test << QList<int>{Qt::Key_Plus | shift, Qt::Key_Minus, Qt::Key_Equal} << false << "" << 1 << none;
        QTest::newRow("operators") << 18 << test
                                   << QList<int>{Qt::Key_3, Qt::Key_Plus | shift, Qt::Key_4, Qt::Key_Equal, Qt::Key_7}
                                   << false << "3+4=7" << 1
                                   << QStringList{"3.wav", "tasu.wav", "4.wav", "wa.wav", "7.wav"};
        QTest::newRow("keypad minus") << 22 << test << QList<int>{Qt::Key_9, Qt::Key_Minus | Keypad, Qt::Key_2} << false
                                      << "9-2" << 1 << QStringList{"9.wav", "hiku.wav", "2.wav"};
        QTest::newRow("backspace clears") << 1 << test << QList<int>{Qt::Key_5, Qt::Key_Backspace} << false << "" << 1
                                          << QStringList{"5.wav"};
        QTest::newRow("arrows along the cells")
            << 6 << test << QList<int>{Qt::Key_3, Qt::Key_Right, Qt::Key_Right, Qt::Key_5, Qt::Key_Left, Qt::Key_4}
            << false << "3 4 5" << 1 << QStringList{"3.wav", "5.wav", "4.wav"};
        QTest::newRow("arrows between the boxes")
            << 8 << test << QList<int>{Qt::Key_Right, Qt::Key_8, Qt::Key_Left, Qt::Key_6} << false << "6" << 1
            << QStringList{"8.wav", "6.wav"};
        QTest::newRow("enter goes on") << 1 << test << QList<int>{Qt::Key_5, Qt::Key_Return} << false << "" << 2
                                       << QStringList{"5.wav"};
        QTest::newRow("keypad enter goes on") << 1 << test << QList<int>{Qt::Key_5, Qt::Key_Enter | Keypad} << false
                                              << "" << 2 << QStringList{"5.wav"};
        QTest::newRow("enter before an answer does nothing")
            << 1 << test << QList<int>{Qt::Key_Return} << false << "" << 1 << none;
        // Practice offers the check: Enter checks first, then goes on.
        QTest::newRow("enter checks when offered") << 1 << practice << QList<int>{Qt::Key_5, Qt::Key_Return} << false << "5"
                                                   << 1 << QStringList{"5.wav", "maru.wav"};
        QTest::newRow("enter after the check goes on")
            << 1 << practice << QList<int>{Qt::Key_5, Qt::Key_Return, Qt::Key_Return} << false << "" << 2
            << QStringList{"5.wav", "maru.wav"};
        QTest::newRow("a held enter checks once") << 1 << practice << QList<int>{Qt::Key_5, Qt::Key_Return} << true << "5"
                                                  << 1 << QStringList{"5.wav", "maru.wav"};
    }
    void keysPressTheirButtons()
    {
        QFETCH(int, kind);
        QFETCH(StudyMode, mode);
        QFETCH(QList<int>, keys);
        QFETCH(bool, held);
        QFETCH(QString, answer);
        QFETCH(int, current);
        QFETCH(QStringList, sounds);
        ScreenFixture f(kind, mode);
        frmMondai1 *s = f.open();
        if (kind == 1) {
            ScriptCounting(f.env.random, 5, 1);
            ScriptCounting(f.env.random, 3, 2);
            Click(s->cmdNextMondai);
        } else if (kind == 8) {
            f.showSlot(kind, {5, 2, 4, 0, 5});
        } else {
            f.showSlot(kind, kind == 6 ? std::initializer_list<int>{3} : std::initializer_list<int>{5, 2, 1});
        }
        for (int key : keys)
            Type(s, key, held);
        QCOMPARE(s->AnswerText(1), answer);
        QCOMPARE(CurrentSet().current(), current);
        QCOMPARE(f.env.sound->fileNames(), sounds);
        QCOMPARE(s->cmdClear->isEnabled(), !answer.isEmpty());
    }

    void enterOnAFocusedButtonFollowsTheTable()
    {
        ScreenFixture f(1, StudyMode::Test);
        ScriptCounting(f.env.random, 5, 1);
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        s->cmdCancel->setFocus();
        Type(s, Qt::Key_Return);  // つぎ is not offered yet, and やめる is not pressed
        QVERIFY(!f.unloaded());
        QCOMPARE(CurrentSet().current(), 1);
        Type(s, Qt::Key_5);
        s->cmdCancel->setFocus();
        ScriptCounting(f.env.random, 3, 2);
        Type(s, Qt::Key_Return);
        QVERIFY(!f.unloaded());
        QCOMPARE(CurrentSet().current(), 2);
        QCOMPARE(CurrentSet().given(1).part(1), QStringLiteral("5"));
    }

    void theReviewChecksWithEnter()
    {
        ScreenFixture f(1, StudyMode::Practice);
        App().ReviewMode = true;
        for (int p = 1; p <= 10; ++p) {
            CurrentSet().problem(p).kind = 1;
            CurrentSet().problem(p).number(1) = 2;
            CurrentSet().problem(p).number(2) = 1;
            CurrentSet().problem(p).correct(1) = QStringLiteral("2");
            CurrentSet().setMarkedRight(p, !(p == 2 || p == 5));
        }
        frmMondai1 *s = f.open();
        // Enter pressed again while the circle shows is the check's own second press.
        f.env.wait->onStep = [s](int step) {
            if (step == 1)
                Type(s, Qt::Key_Return);
        };
        Type(s, Qt::Key_3);
        Type(s, Qt::Key_Return);
        QCOMPARE(f.env.messages->calls.last().text, QStringLiteral("まちがいです。\nもういちどやりなおしてください。"));
        QCOMPARE(CurrentSet().current(), 2);
        Type(s, Qt::Key_2 | Keypad);
        Type(s, Qt::Key_Enter | Keypad);
        QCOMPARE(CurrentSet().current(), 5);  // problem 5 is not skipped
    }

    // As a click on a number button is held while its number is read out, a key
    // pressed meanwhile stays queued and is taken once, after the clip.
    void aKeyDuringAReadOutWaitsForTheClip()
    {
        ScreenFixture f(23, StudyMode::Test);
        Services::install(std::make_unique<SeededRandom>(7));
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        f.showSlot(23, {4, 15, 5});
        QVERIFY(!s->cmdNextMondai->isEnabled());
        QList<int> seenDuringClips;
        f.env.sound->onPlay = [&](const SoundCall &call) {
            QVERIFY(call.synchronous);
            seenDuringClips << CurrentSet().current();
            // A press and the repeats of a key held down, as the window system queues them.
            QWidget *target = s->focusWidget() ? s->focusWidget() : s;
            for (bool repeat : {false, true, true})
                QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                                                  QString(), repeat));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        };
        Click(s->cmd_SelNum[2]);
        // The press during "10" came between the parts, when つぎ was not yet
        // offered; the press during "5" comes after the reading: one つぎ.
        QCOMPARE(seenDuringClips, (QList<int>{1, 1}));
        QCOMPARE(CurrentSet().current(), 1);
        f.env.sound->onPlay = nullptr;
        QCoreApplication::processEvents();
        QCOMPARE(f.env.sound->fileNames(), (QStringList{"10.wav", "5.wav"}));
        QCOMPARE(CurrentSet().current(), 2);
        QCOMPARE(CurrentSet().given(1).part(1), QStringLiteral("15"));
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
