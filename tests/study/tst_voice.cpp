// The Japanese voice: the sampler's first problem of every kind, read as the
// problem screen reads it, is heard (not silence) for a sensible time.
#include "core/SeededRandom.h"
#include "core/speech/Voice.h"
#include "study/Kinds.h"
#include "study/SpeechText.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstdlib>

namespace {

// The share of 10 ms frames whose loudest sample is above a whisper.
double VoicedShare(const Speech &speech)
{
    // The samples arrive as raw bytes holding signed 16-bit values, so there are half as many
    // samples as bytes.
    const auto *samples = reinterpret_cast<const qint16 *>(speech.samples.constData());
    const qsizetype count = speech.samples.size() / 2;
    // A hundredth of a second in samples: a rate of 22050 gives 220. The rate must be at least
    // 100, or a frame would hold no sample and the loop below would not move on.
    const qsizetype frame = speech.sampleRate / 100;
    qsizetype frames = 0, voiced = 0;
    // Only whole frames count; a shorter rest at the end is left out.
    for (qsizetype start = 0; start + frame <= count; start += frame, ++frames) {
        int loudest = 0;
        for (qsizetype i = start; i < start + frame; ++i)
            loudest = qMax(loudest, std::abs(int(samples[i])));
        voiced += loudest > 1000 ? 1 : 0;
    }
    // Sound too short for one frame gives 0 and avoids dividing by zero.
    return frames ? double(voiced) / double(frames) : 0;
}

}  // namespace

class TestVoice : public QObject {
    Q_OBJECT
private slots:
    // A skip here skips every test of the class, so a machine without the voice reports no
    // failures.
    void initTestCase()
    {
        if (!Voice::available())
            QSKIP("no Japanese voice (libespeak-ng and espeak-ng-data) on this machine");
    }

    void everyKindIsHeard_data()
    {
        QTest::addColumn<int>("kind");
        for (int k = 1; k <= KindCount; ++k)
            QTest::addRow("kind %d", k) << k;
    }
    void everyKindIsHeard()
    {
        QFETCH(int, kind);
        // Same seed and first problem as in the speech text test, so the voice reads the sentences
        // reviewed there.
        SeededRandom random(7);
        const QString kana = ProblemSpeech(DrawProblem(kind, 1, Draws{}, random)->problem);
        QElapsedTimer timer;
        timer.start();
        const Speech speech = Voice::synthesise(kana);
        const qint64 took = timer.elapsed();
        QVERIFY(speech.sampleRate > 0);
        const double seconds = double(speech.samples.size()) / 2 / speech.sampleRate;
        const double voiced = VoicedShare(speech);
        // The time taken is only logged. No limit is set on it, since it depends on the machine.
        qInfo("kind %d: %.2f s of speech, %.0f %% voiced, synthesised in %lld ms", kind, seconds, voiced * 100, took);
        QVERIFY2(seconds >= 0.5 && seconds <= 15, qPrintable(QString::number(seconds)));
        QVERIFY2(voiced > 0.3, qPrintable(QString::number(voiced)));
    }

    // A newer request drops the one before it, whatever it has reached.
    void aNewerRequestReplacesTheOlder()
    {
        QObject context;
        QStringList heard;
        // Both requests are made before the event loop runs again, so the second overtakes the
        // first while it is still pending.
        Voice::request(QStringLiteral("いち"), &context, [&](const Speech &) { heard << QStringLiteral("first"); });
        Voice::request(QStringLiteral("に"), &context, [&](const Speech &) { heard << QStringLiteral("second"); });
        QTRY_COMPARE(heard, QStringList{QStringLiteral("second")});
        // The wait gives a late first callback the chance to show up and fail the next check.
        QTest::qWait(50);
        QCOMPARE(heard, QStringList{QStringLiteral("second")});

        Voice::request(QStringLiteral("さん"), &context, [&](const Speech &) { heard << QStringLiteral("third"); });
        Voice::cancel();
        QTest::qWait(100);
        QCOMPARE(heard, QStringList{QStringLiteral("second")});
    }
};

// Callbacks need an event loop but no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestVoice)
#include "tst_voice.moc"
