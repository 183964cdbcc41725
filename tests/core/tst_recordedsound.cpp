// The real sound service heard through a sound server: a child's fast input,
// a read-out number, the marks of a set and the fanfare, recorded from the
// server's monitor and matched against the shipped files. Runs where a server
// is named in MOREPO_SOUND_MONITOR (`./morepo.sh test` starts a private one);
// with MOREPO_SOUND_SETUP=family, through the server set up as a family's
// desktop has it, named in MOREPO_FAMILY_PULSE_SERVER (morepo.sh starts that too).
#include "core/PlatformServices.h"
#include "core/speech/Voice.h"
#include "tests/common/Wave.h"
#include "tools/soundcheck/Recording.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>


namespace {

constexpr int Rate = 22050;

struct Played {
    QString file;
    qint64 calledNs = 0;
    qint64 returnedNs = 0;  // synchronous plays only
    bool cutByNext = false;  // the next sound starts before this one ends
    bool click = true;       // a sound a click asks for, counted in the latency
};

QString DataFile(const QString &name)
{
    return QDir(QStringLiteral(MOREPO_DATA_DIR)).filePath(name);
}

// Waits with the event loop running, as the screens between two inputs.
void WaitUntil(qint64 ns)
{
    while (MonotonicNs() < ns)
        QTest::qWait(1);
}

}  // namespace

class TestRecordedSound : public QObject {
    Q_OBJECT

    QString monitor;

private slots:
    void initTestCase()
    {
        monitor = qEnvironmentVariable("MOREPO_SOUND_MONITOR");
        if (monitor.isEmpty())
            QSKIP("No sound server to record from: MOREPO_SOUND_MONITOR (or for the family set-up, "
                  "MOREPO_FAMILY_PULSE_SERVER) is unset (./morepo.sh test starts one)");
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (!info.waitForFinished(5000) || info.exitCode() != 0)
            QSKIP("No sound server answers (pactl info failed): nothing can be recorded");
    }

    void everyClipIsHeardWholeAndInOrder()
    {
        MonitorRecording recording;
        QVERIFY2(recording.start(monitor, Rate), "parec could not be started");
        PlatformSound sound;
        QVector<Played> played;
        auto play = [&](const QString &file, bool synchronous) {
            played.append({file, MonotonicNs()});
            sound.play(DataFile(file), synchronous);
            if (synchronous)
                played.last().returnedNs = MonotonicNs();
        };
        // The output is set up ahead, as when the child leaves the menu.
        sound.prepare();
        QTest::qWait(500);

        // Digits pressed 100 ms apart: each cuts off the one before.
        const QStringList digits{"3.wav", "5.wav", "1.wav", "8.wav", "2.wav", "9.wav"};
        qint64 next = MonotonicNs();
        for (const QString &digit : digits) {
            WaitUntil(next);
            play(digit, false);
            played.last().cutByNext = digit != digits.last();
            next += 100'000'000;
        }
        QTest::qWait(900);
        // A number button read out in parts, one after another (23: 2, 10, 3).
        for (const char *part : {"2.wav", "10.wav", "3.wav"}) {
            play(QString::fromLatin1(part), true);
            QCoreApplication::processEvents();
        }
        QTest::qWait(200);
        play(QStringLiteral("tasu.wav"), false);
        QTest::qWait(800);
        play(QStringLiteral("wa.wav"), false);
        // A while with nothing to say: the output pauses, and must wake at once.
        QTest::qWait(4000);
        // The marking screen: a mark a second, then the fanfare.
        const QString marks = QStringLiteral("ooxoooxoox");
        next = MonotonicNs();
        for (QChar mark : marks) {
            play(mark == 'o' ? QStringLiteral("maru.wav") : QStringLiteral("BATSU.wav"), false);
            next += 1'000'000'000;
            WaitUntil(next);
        }
        play(QStringLiteral("goukaku.wav"), false);
        QTest::qWait(1700);
        // A problem read aloud: the voice's samples, made in memory, kept as a
        // file only to be looked for in the recording.
        QTemporaryDir made;
        const Speech speech = Voice::available()
            ? Voice::synthesise(QStringLiteral("あかい はなが さんぼん、しろい はなが にほん さいています。ぜんぶで なんぼん ですか。"))
            : Speech{};
        if (!speech.samples.isEmpty()) {
            QFile file(made.filePath(QStringLiteral("speech.wav")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(WaveOf(speech.samples, speech.sampleRate)) > 0);
            file.close();
            played.append({file.fileName(), MonotonicNs(), 0, false, false});
            sound.playSamples(speech.samples, speech.sampleRate);
            QTest::qWait(int(speech.samples.size() / 2 * 1000 / speech.sampleRate) + 500);
        }
        recording.stop();
        if (const QString keep = qEnvironmentVariable("MOREPO_SOUND_KEEP"); !keep.isEmpty()) {
            // For a look by ear or eye: the raw recording (s16le, mono) and the calls.
            QFile raw(keep);
            if (raw.open(QIODevice::WriteOnly))
                for (float v : recording.samples) {
                    const qint16 s = qint16(v * 32768);
                    raw.write(reinterpret_cast<const char *>(&s), 2);
                }
            QFile calls(keep + QStringLiteral(".calls"));
            if (calls.open(QIODevice::WriteOnly))
                for (const Played &p : played)
                    calls.write(QStringLiteral("%1 %2\n").arg(p.file).arg(recording.sampleAt(p.calledNs)).toUtf8());
        }

        QVector<ExpectedClip> expected;
        for (const Played &p : played)
            expected.append({{p.file}, p.calledNs, p.cutByNext});
        const QVector<ClipResult> results = MatchClips(recording, expected, QStringLiteral(MOREPO_DATA_DIR), Rate);
        QVector<double> latencies;
        for (int i = 0; i < results.size(); ++i) {
            const ClipResult &r = results[i];
            const QString what = QStringLiteral("clip %1 (%2)").arg(i + 1).arg(r.file);
            qInfo().noquote() << what << "heard" << r.heard.heardMs << "of" << r.heard.lengthMs << "ms, after" << r.latencyMs << "ms";
            QVERIFY2(r.fault.isEmpty(), qPrintable(what + QLatin1Char(' ') + r.fault));
            if (played[i].click)
                latencies.append(r.latencyMs);
            if (played[i].returnedNs) {
                // A synchronous play returns once its last sample has been played.
                const qint64 endNs = recording.nsOf(r.heard.onset + qsizetype(r.heard.lengthMs) * Rate / 1000);
                QVERIFY2(played[i].returnedNs >= endNs - 5'000'000, qPrintable(what + " returned before its end was heard"));
            }
        }
        qInfo().noquote() << "click-to-sound latency:" << LatencySummary(latencies);
    }
};

// What was heard is the test; the process then ends without exit handlers. At
// exit Qt Multimedia's PulseAudio engine, torn down by a global destructor, and
// one of PulseAudio's own mainloop threads can race: an assertion in
// libpulse's mainloop.c aborted the sanitizer build in 2 of 2 runs of one CI
// run, after every case had passed.
int main(int argc, char *argv[])
{
    // The server is chosen before anything speaks to one: the output's default.
    if (qEnvironmentVariable("MOREPO_SOUND_SETUP") == QLatin1String("family")) {
        const QByteArray server = qgetenv("MOREPO_FAMILY_PULSE_SERVER");
        qputenv("PULSE_SERVER", server);
        if (server.isEmpty())
            qunsetenv("MOREPO_SOUND_MONITOR");  // skipped: nothing to record from
        else
            qputenv("MOREPO_SOUND_MONITOR", "@DEFAULT_MONITOR@");
    }
    QApplication app(argc, argv);
    TestRecordedSound test;
    const int failed = QTest::qExec(&test, argc, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(failed);
}
#include "tst_recordedsound.moc"
