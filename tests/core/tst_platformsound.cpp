// The real sound service with no sound server at all: a synchronous play
// lasts the clip's length and no longer, a bad file is silent; and the
// reading of clips into the output's one format.
#include "core/PlatformServices.h"
#include "core/WavInfo.h"
#include "core/audio/PcmConvert.h"
#include "core/audio/SoundOutput.h"
#include "tests/common/Wave.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPlatformSound : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

private slots:
    void initTestCase()
    {
        // Whatever server the machine has, this test has none.
        qputenv("PULSE_SERVER", QFile::encodeName(dir.filePath(QStringLiteral("no-server"))).prepend("unix:"));
    }

    void clipLengthFromTheHeader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("ms");
        QTest::newRow("200 ms") << Wave(200) << 200;
        QTest::newRow("torn data chunk") << Wave(200).left(44 + 2205 * 2) << 100;
        // A header that lies about its data: the wait is the data's real length.
        QTest::newRow("byte rate 0") << Wave(200, 22050, 0) << 200;
        QTest::newRow("byte rate 1") << Wave(200, 22050, 1) << 200;
        QTest::newRow("byte rate huge") << Wave(200, 22050, 0xFFFFFFFFll) << 200;
        QTest::newRow("data longer than the file") << Wave(200, 22050, -1, 0xFFFFFFF0u) << 200;
        QTest::newRow("sample rate 0") << Wave(200, 0) << -1;
        QTest::newRow("no WAVE") << QByteArray("not a sound at all") << -1;
        QByteArray floats = Wave(200);
        floats[20] = 3;  // IEEE float samples: not PCM the output could read
        QTest::newRow("float samples") << floats << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }
    void clipLengthFromTheHeader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, ms);
        QCOMPARE(WavDurationMs(write(QStringLiteral("clip.wav"), bytes)), ms);
        QCOMPARE(WavDurationMs(dir.filePath(QStringLiteral("missing.wav"))), -1);
    }

    void synchronousPlayLastsTheClip()
    {
        PlatformSound sound;
        const QString clip = write(QStringLiteral("two.wav"), Wave(300));
        for (int i = 0; i < 2; ++i) {  // before the output was tried, and after
            QElapsedTimer timer;
            timer.start();
            sound.play(clip, true);
            QVERIFY(timer.elapsed() >= 300);
            QVERIFY2(timer.elapsed() < 2000, "a silent clip held the program far beyond its length");
        }
        sound.play(clip, false);  // asynchronous again, cutting nothing off badly
    }

    // Samples made in memory (the voice's) are a clip like a file's: it ends
    // after its length, and stop() ends it at once, with no sound server too.
    void madeSamplesPlayAndStop()
    {
        SoundOutput output;
        const QByteArray quiet(22050 / 10 * 3 * 2, '\0');  // 0.3 s
        QElapsedTimer timer;
        timer.start();
        const quint64 played = output.playSamples(quiet, 22050);
        QTRY_VERIFY(output.ended(played));
        QVERIFY(timer.elapsed() >= 250);

        const quint64 long_ = output.playSamples(QByteArray(22050 * 2 * 5, '\0'), 22050);  // 5 s
        QTest::qWait(50);
        QVERIFY(!output.ended(long_));
        timer.restart();
        output.stop(long_);
        QTRY_VERIFY(output.ended(long_));
        QVERIFY2(timer.elapsed() < 1000, "a stopped clip went on");
    }

    void clipsReadAsTheyAreWritten()
    {
        const std::optional<WavClip> clip = ReadWav(write(QStringLiteral("read.wav"), Wave(100)));
        QVERIFY(clip);
        QCOMPARE(clip->channels, 1);
        QCOMPARE(clip->sampleRate, 22050);
        QCOMPARE(clip->pcm, Wave(100).mid(44));
        QCOMPARE(clip->durationMs(), 100);
    }

    void clipsConvertedToTheOutputsFormat_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("pcm");
        QTest::addColumn<int>("outRate");
        QTest::addColumn<int>("outChannels");
        QTest::addColumn<QList<int>>("samples");
        QTest::newRow("16 bits as they are") << 1 << 22050 << 16 << QByteArray("\x00\x10\x00\xF0", 4) << 22050 << 1 << QList<int>{4096, -4096};
        QTest::newRow("8 bits, unsigned") << 1 << 22050 << 8 << QByteArray("\x80\xC0\x00", 3) << 22050 << 1 << QList<int>{0, 16384, -32768};
        QTest::newRow("24 bits") << 1 << 22050 << 24 << QByteArray("\x00\x00\x40\x00\x00\xC0", 6) << 22050 << 1 << QList<int>{16384, -16384};
        QTest::newRow("stereo mixed to mono") << 2 << 22050 << 16 << QByteArray("\x00\x10\x00\x30", 4) << 22050 << 1 << QList<int>{8192};
        QTest::newRow("mono copied to stereo") << 1 << 22050 << 16 << QByteArray("\x00\x10", 2) << 22050 << 2 << QList<int>{4096, 4096};
        QTest::newRow("half the rate") << 1 << 44100 << 16 << QByteArray("\x00\x10\x00\x20\x00\x30\x00\x40", 8) << 22050 << 1 << QList<int>{4096, 12288};
        QTest::newRow("twice the rate") << 1 << 11025 << 16 << QByteArray("\x00\x10\x00\x20", 4) << 22050 << 1 << QList<int>{4096, 6144, 8192, 8192};
    }
    void clipsConvertedToTheOutputsFormat()
    {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(QByteArray, pcm);
        QFETCH(int, outRate);
        QFETCH(int, outChannels);
        QFETCH(QList<int>, samples);
        const QByteArray out = ConvertPcm(WavClip{channels, rate, bits, pcm}, outRate, outChannels);
        QList<int> got;
        for (qsizetype i = 0; i + 1 < out.size(); i += 2)
            got.append(*reinterpret_cast<const qint16 *>(out.constData() + i));
        QCOMPARE(got, samples);
    }

    void badFilesAreSilent()
    {
        PlatformSound sound;
        sound.play(dir.filePath(QStringLiteral("missing.wav")), true);
        sound.play(write(QStringLiteral("bad.wav"), "RIFF....WAVEjunk"), true);
    }
};

QTEST_MAIN(TestPlatformSound)
#include "tst_platformsound.moc"
