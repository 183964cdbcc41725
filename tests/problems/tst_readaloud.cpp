// The speaker on the problem screen: it reads the problem with the program's
// voice into the sound output (the fake device here) without holding the
// screen; any other button, a new reading and the screen's close stop it.
#include "core/speech/ReadAloud.h"
#include "study/SpeechText.h"
#include "tests/problems/tst_mondai_support.h"

namespace {

// A kind-1 set with its first problem on the screen.
frmMondai1 *StartSet(ScreenFixture &f)
{
    for (int p = 1; p <= 10; ++p)
        ScriptCounting(f.env.random, p, p % 2 ? 1 : 3);  // each problem differs from the last
    frmMondai1 *s = f.open();
    Click(s->cmdNextMondai);
    return s;
}

}  // namespace

class TestReadAloud : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!ReadAloud::Available())
            QSKIP("no Japanese voice (libespeak-ng and espeak-ng-data) on this machine");
    }

    void theSpeakerReadsTheProblemOnTheScreen()
    {
        ScreenFixture f;
        ScriptCounting(f.env.random, 7, 3);
        frmMondai1 *s = f.open();
        QVERIFY(!s->cmdYomiage->isVisible());  // no problem yet
        Click(s->cmdNextMondai);
        QVERIFY(s->cmdYomiage->isVisible());
        QCOMPARE(s->cmdYomiage->accessibleName(), QStringLiteral("よみあげ"));
        QVERIFY(f.env.sound->made.isEmpty());  // only when asked
        Click(s->cmdYomiage);
        QTRY_COMPARE(f.env.sound->made.size(), 1);
        const FakeSound::Made &made = f.env.sound->made.first();
        QVERIFY(made.sampleRate > 0);
        QVERIFY(made.samples.size() / 2 > made.sampleRate / 2);  // more than half a second
        QCOMPARE(f.env.sound->playing, f.env.sound->lastTicket);
        QVERIFY(s->Reading->active());
    }

    // The clock goes on and the child answers while it speaks; the answer's
    // first press silences it, and the read-back clip plays as always.
    void theChildAnswersWhileItSpeaks()
    {
        ScreenFixture f;
        frmMondai1 *s = StartSet(f);
        Click(s->cmdYomiage);
        QTRY_COMPARE(f.env.sound->made.size(), 1);
        f.env.clock->advance(5000);
        s->Timer1_Timer();
        QCOMPARE(s->lbljissekiss->text(), QStringLiteral("05"));
        QVERIFY(s->Reading->active());  // the tick leaves it speaking
        const int clips = f.env.sound->calls.size();
        Click(s->cmdNum[1]);
        QCOMPARE(s->lblkotae->text(), QStringLiteral("1"));
        QVERIFY(!s->Reading->active());
        QCOMPARE(f.env.sound->playing, quint64(0));
        QCOMPARE(f.env.sound->calls.size(), clips + 1);  // the digit's own clip
    }

    // A press while the voice is still at work: nothing is played afterwards.
    void aPressDuringSynthesisDropsIt()
    {
        ScreenFixture f;
        frmMondai1 *s = StartSet(f);
        Click(s->cmdYomiage);
        Click(s->cmdNum[2]);
        QTest::qWait(300);
        QVERIFY(f.env.sound->made.isEmpty());
    }

    void aSecondReadingReplacesTheFirst()
    {
        ScreenFixture f;
        frmMondai1 *s = StartSet(f);
        Click(s->cmdYomiage);
        QTRY_COMPARE(f.env.sound->made.size(), 1);
        const quint64 first = f.env.sound->playing;
        Click(s->cmdYomiage);
        QTRY_COMPARE(f.env.sound->made.size(), 2);
        QVERIFY(f.env.sound->playing != first);
        QCOMPARE(f.env.sound->playing, f.env.sound->lastTicket);
        QTest::qWait(100);
        QCOMPARE(f.env.sound->made.size(), 2);  // the first is not heard again
    }

    void closingTheScreenStopsIt()
    {
        ScreenFixture f;
        frmMondai1 *s = StartSet(f);
        Click(s->cmdYomiage);
        QTRY_COMPARE(f.env.sound->made.size(), 1);
        s->close();  // the window's close, not a button
        QVERIFY(f.unloaded());
        QCOMPARE(f.env.sound->playing, quint64(0));

        // Closed while the voice was at work: it is never played.
        ScreenFixture g;
        frmMondai1 *t = StartSet(g);
        Click(t->cmdYomiage);
        t->close();
        QTest::qWait(300);
        QVERIFY(g.env.sound->made.isEmpty());
    }

    // With "もんだいをよみあげる" each new problem is read at once: the one shown.
    void theSettingReadsEveryNewProblem()
    {
        ScreenFixture f;
        App().ReadAloud = true;
        frmMondai1 *s = StartSet(f);
        QTRY_COMPARE(f.env.sound->made.size(), 1);
        Click(s->cmdNum[1]);
        Click(s->cmdNextMondai);
        QTRY_COMPARE(f.env.sound->made.size(), 2);
        QCOMPARE(ProblemSpeech(CurrentSet().problem(2)), QStringLiteral("いくつあるかな？ かぞえてみよう！"));
    }
};

QTEST_MAIN(TestReadAloud)
#include "tst_readaloud.moc"
