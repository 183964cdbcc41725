#include "core/WavInfo.h"

#include <QFile>
#include <QtEndian>

namespace {

// Bytes a second of PCM as its format describes it; 0 when the format is no
// sound a player could make (so the header's own byte rate, which may lie,
// never decides how long the program waits).
quint64 PcmBytesPerSecond(const QByteArray &fmt)
{
    if (fmt.size() < 16)
        return 0;
    const quint16 channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
    const quint32 sampleRate = qFromLittleEndian<quint32>(fmt.constData() + 4);
    const quint16 bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
    if (channels < 1 || channels > 8 || sampleRate < 1000 || sampleRate > 384000)
        return 0;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return 0;
    return quint64(channels) * (bits / 8) * sampleRate;
}

}  // namespace

int WavDurationMs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return -1;
    quint64 bytesPerSecond = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            break;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            bytesPerSecond = PcmBytesPerSecond(file.read(qMin<quint32>(size, 64)));
            file.seek(file.pos() - qMin<qint64>(size, 64) + size + (size % 2));
        } else if (chunk.startsWith("data")) {
            if (bytesPerSecond == 0)
                return -1;
            // A data chunk that claims more than the file holds plays what is there.
            const quint64 available = quint64(qMax<qint64>(0, file.size() - file.pos()));
            const quint64 ms = qMin<quint64>(size, available) * 1000 / bytesPerSecond;
            return int(qMin<quint64>(ms, INT_MAX));
        } else {
            file.seek(file.pos() + qint64(size) + (size % 2));
        }
    }
    return -1;
}
