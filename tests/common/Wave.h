#pragma once
// WAVE files made in the test, for the sound's length and its waits.
#include <QByteArray>
#include <QtEndian>
#include <cmath>

// A 16-bit mono PCM clip of the given length, a quiet tone.
inline QByteArray Wave(int ms, int rate = 22050, qint64 byteRate = -1, quint32 dataSize = 0)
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

// Samples made in memory (16-bit mono, native-endian) as a WAVE file.
inline QByteArray WaveOf(const QByteArray &samples, int rate)
{
    auto u32 = [](quint32 v) { char b[4]; qToLittleEndian(v, b); return QByteArray(b, 4); };
    auto u16 = [](quint16 v) { char b[2]; qToLittleEndian(v, b); return QByteArray(b, 2); };
    QByteArray data = samples;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2)
        qToLittleEndian(*reinterpret_cast<const qint16 *>(samples.constData() + i), data.data() + i);
    const QByteArray fmt = u16(1) + u16(1) + u32(quint32(rate)) + u32(quint32(rate) * 2) + u16(2) + u16(16);
    const QByteArray body = "WAVE" + QByteArray("fmt ") + u32(fmt.size()) + fmt + "data" + u32(quint32(data.size())) + data;
    return "RIFF" + u32(quint32(body.size())) + body;
}
