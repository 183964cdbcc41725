// The real sound service on a machine that may have no audio device: a
// synchronous play lasts the clip's length, a bad file is silent.
#include "core/PlatformServices.h"
#include "core/WavInfo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>

namespace {

// A 16-bit mono PCM clip of the given length, a quiet tone.
QByteArray Wave(int ms, int rate = 22050, qint64 byteRate = -1, quint32 dataSize = 0)
{
    const quint32 samples = quint32(qint64(rate) * ms / 1000);
    QByteArray data;
    for (quint32 i = 0; i < samples; ++i) {
        const qint16 v = qint16(3000 * std::sin(i * 0.1));
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
    }
    auto u32 = [](quint32 v) { char b[4]; qToLittleEndian(v, b); return QByteArray(b, 4); };
    auto u16 = [](quint16 v) { char b[2]; qToLittleEndian(v, b); return QByteArray(b, 2); };
    const QByteArray fmt = u16(1) + u16(1) + u32(rate) + u32(byteRate >= 0 ? quint32(byteRate) : quint32(rate * 2)) + u16(2) + u16(16);
    const QByteArray body = "WAVE" + QByteArray("fmt ") + u32(fmt.size()) + fmt + "data"
                            + u32(dataSize ? dataSize : data.size()) + data;
    return "RIFF" + u32(body.size()) + body;
}

}  // namespace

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
