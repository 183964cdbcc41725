// The real sound service heard through a sound server: a child's fast input,
// a read-out number, the marks of a set and the fanfare, recorded from the
// server's monitor and matched against the shipped files. Runs where a server
// is named in MOREPO_SOUND_MONITOR (`./morepo.sh test` starts a private one).
#include "core/PlatformServices.h"
#include "tests/common/Recording.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int Rate = 22050;

struct Played {
    QString file;
    qint64 calledNs = 0;
    qint64 returnedNs = 0;  // synchronous plays only
    bool cutByNext = false;  // the next sound starts before this one ends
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
            QSKIP("No sound server to record from: MOREPO_SOUND_MONITOR is unset (./morepo.sh test starts one)");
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
        // The output opens once the first window is on the screen.
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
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

        QVector<double> latencies;
        qsizetype searchFrom = 0;
        for (int i = 0; i < played.size(); ++i) {
            const Played &p = played[i];
            const QVector<float> clip = ReadMonoClip(DataFile(p.file));
            QVERIFY(!clip.isEmpty());
            const qsizetype called = recording.sampleAt(p.calledNs);
            const Heard heard = FindClip(recording.samples, clip, Rate, qMax(searchFrom, called - Rate / 100), called + Rate * 3 / 10);
            const QString what = QStringLiteral("clip %1 (%2)").arg(i + 1).arg(p.file);
            QVERIFY2(heard.found, qPrintable(what + " was not heard within 300 ms of its call"));
            const double latencyMs = (recording.nsOf(heard.onset) - p.calledNs) / 1e6;
            latencies.append(latencyMs);
            qInfo().noquote() << what << "heard" << heard.heardMs << "of" << heard.lengthMs << "ms, after" << latencyMs << "ms";
            if (p.cutByNext) {
                // Heard from its start until the next sound took its place.
                const qint64 nextCall = recording.sampleAt(played[i + 1].calledNs);
                QVERIFY2(heard.onset + qsizetype(heard.heardMs) * Rate / 1000 >= nextCall - Rate * 3 / 100,
                         qPrintable(what + " stopped before the next sound was asked for"));
            } else {
                QVERIFY2(heard.whole(), qPrintable(what + " was not heard whole"));
            }
            if (p.returnedNs) {
                // A synchronous play returns once its last sample has been played.
                const qint64 endNs = recording.nsOf(heard.onset + clip.size());
                QVERIFY2(p.returnedNs >= endNs - 5'000'000, qPrintable(what + " returned before its end was heard"));
            }
            searchFrom = heard.onset + Rate / 50;
        }
        std::sort(latencies.begin(), latencies.end());
        qInfo().noquote() << QStringLiteral("click-to-sound latency over %1 clips: median %2 ms, p95 %3 ms, max %4 ms")
                                 .arg(latencies.size())
                                 .arg(latencies[latencies.size() / 2], 0, 'f', 1)
                                 .arg(latencies[qMin(latencies.size() - 1, qsizetype(std::ceil(latencies.size() * 0.95)) - 1)], 0, 'f', 1)
                                 .arg(latencies.last(), 0, 'f', 1);
    }
};

QTEST_MAIN(TestRecordedSound)
#include "tst_recordedsound.moc"
