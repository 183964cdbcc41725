// The real sound service on a machine that may have no audio device: a
// synchronous play lasts the clip's length, a bad file is silent.
#include "core/PlatformServices.h"
#include "core/WavInfo.h"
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
        QElapsedTimer timer;
        timer.start();
        sound.play(clip, true);
        QVERIFY(timer.elapsed() >= 300);
        sound.play(clip, false);  // asynchronous again, cutting nothing off badly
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
