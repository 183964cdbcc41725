// The problem screen closed in the middle of its own waits: the time limit
// reached, or "やめる" pressed, while a number is read out or a message is open.
// Run under AddressSanitizer these also prove that nothing touches a freed screen.
#include "study/StudySet.h"
#include "core/SeededRandom.h"
#include "tests/problems/tst_mondai_support.h"

namespace {

const QString TimeUp = QStringLiteral("じかんです。\nさあ、てんをつけましょう。");

int MessagesSaying(const FakeMessages *messages, const QString &text)
{
    int count = 0;
    for (const MessageCall &call : messages->calls)
        count += call.text == text ? 1 : 0;
    return count;
}

}  // namespace

class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void readOutEndsWithItsScreen_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("part");  // the part during which the screen goes, 1-based
        QTest::addColumn<bool>("cancel");  // "やめる" pressed rather than the limit reached
        const QList<QPair<int, QStringList>> numbers = {
            {7, {"7.wav"}},
            {15, {"10.wav", "5.wav"}},
            {20, {"2.wav", "10.wav"}},
            {47, {"4.wav", "10.wav", "7.wav"}},
        };
        for (const auto &[number, parts] : numbers)
            for (int part = 1; part <= parts.size(); ++part)
                for (bool cancel : {false, true})
                    QTest::addRow("%d, part %d, %s", number, part, cancel ? "cancel" : "time")
                        << number << parts << part << cancel;
    }
    void readOutEndsWithItsScreen()
    {
        QFETCH(int, number);
        QFETCH(QStringList, parts);
        QFETCH(int, part);
        QFETCH(bool, cancel);
        ScreenFixture f(23, StudyMode::Test);
        Services::install(std::make_unique<SeededRandom>(7));  // the time-out makes the other problems
        frmMondai1 *s = f.open();
        f.showSlot(23, {4, number, 5});
        // Each clip lasts longer than a tick; the clock's tick falls due during it,
        // and a press on "やめる" waits in the queue as a real one would.
        f.env.sound->onPlay = [&](const SoundCall &call) {
            if (f.env.sound->calls.size() == part) {
                if (cancel)
                    QMetaObject::invokeMethod(s->cmdCancel, &QPushButton::click, Qt::QueuedConnection);
                else
                    f.env.clock->advance(20 * 60 * 1000);
            }
            if (call.synchronous)
                s->Timer1->Fire();
        };
        Click(s->cmd_SelNum[2]);
        QCoreApplication::processEvents();  // what was queued after the last part
        if (f.screen)
            s->Timer1->Fire();  // and the next tick
        QCoreApplication::processEvents();

        // The reading stops with the screen; what was read so far was read once.
        const bool lastPart = part == parts.size();
        QCOMPARE(f.env.sound->fileNames(), lastPart ? parts : parts.mid(0, part));
        QCOMPARE(MessagesSaying(f.env.messages, TimeUp), cancel ? 0 : 1);
        QVERIFY(f.unloaded());
        QVERIFY(cancel ? f.menu() : f.marking());
        if (!cancel)
            QCOMPARE(CurrentSet().elapsedSeconds(), int(20 * 60));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.screen);
    }

    void clipHoldsTheTickUntilItEnds()
    {
        ScreenFixture f(23, StudyMode::Test);
        Services::install(std::make_unique<SeededRandom>(7));
        frmMondai1 *s = f.open();
        f.showSlot(23, {4, 47, 5});
        f.env.clock->advance(20 * 60 * 1000);
        QStringList ticksSeen;
        f.env.sound->onPlay = [&](const SoundCall &call) {
            s->Timer1->Fire();  // falls due in the middle of the clip
            ticksSeen << QString::number(f.env.messages->calls.size());
            Q_UNUSED(call);
        };
        Click(s->cmd_SelNum[2]);
        // No tick ran inside the first clip; it came between the parts and ended the set.
        QCOMPARE(ticksSeen, QStringList{"0"});
        QCOMPARE(f.env.sound->fileNames(), QStringList{"4.wav"});
        QCOMPARE(MessagesSaying(f.env.messages, TimeUp), 1);
        QVERIFY(f.unloaded());
    }

    void timeRunsOutWhileTheWrongAnswerMessageIsOpen()
    {
        ScreenFixture f(1, StudyMode::Test);
        App().AnswerTiming = AnswerChecking::Always;
        for (int p = 1; p <= 10; ++p)
            ScriptCounting(f.env.random, p, p % 2 ? 1 : 3);
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        Click(s->cmdNum[7]);  // one is right
        f.env.messages->onShow = [&](const MessageCall &call) {
            if (call.text.startsWith(QStringLiteral("まちがいです"))) {
                f.env.clock->advance(20 * 60 * 1000);
                s->Timer1->Fire();  // the clock keeps running while the box is open
            }
        };
        Click(s->cmdAwase);

        QCOMPARE(f.env.messages->calls.size(), 2);
        QCOMPARE(f.env.messages->calls[1].text, TimeUp);
        QVERIFY(f.unloaded());
        QVERIFY(f.marking());
        // The set ended as at any time-out: every problem made, the shown answer not stored.
        QCOMPARE(CurrentSet().problem(10).kind, int(1));
        QVERIFY(CurrentSet().given(1).part(1).isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.screen);
    }
};

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
