#include "core/WavInfo.h"

#include <QFile>
#include <QtEndian>

#include <climits>

namespace {

// The format of the fmt chunk when it is a sound a player could make; the
// header's own byte rate, which may lie, is never read (so it never decides
// how long the program waits).
bool ReadFormat(const QByteArray &fmt, WavClip &clip)
{
    if (fmt.size() < 16)
        return false;
    const quint16 tag = qFromLittleEndian<quint16>(fmt.constData());
    const quint16 channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
    const quint32 sampleRate = qFromLittleEndian<quint32>(fmt.constData() + 4);
    const quint16 bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
    // 1 is PCM; 0xFFFE (extensible) carries PCM in the files that reach us.
    if (tag != 1 && tag != 0xFFFE)
        return false;
    if (channels < 1 || channels > 8 || sampleRate < 1000 || sampleRate > 384000)
        return false;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    clip.channels = channels;
    clip.sampleRate = int(sampleRate);
    clip.bits = bits;
    return true;
}

// Walks the chunks up to the data chunk; with readData false the samples are
// only counted (their length), not read.
std::optional<WavClip> Parse(const QString &path, bool readData, quint64 *dataBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavClip clip;
    bool haveFormat = false;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            break;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            haveFormat = ReadFormat(file.read(qMin<quint32>(size, 64)), clip);
            file.seek(file.pos() - qMin<qint64>(size, 64) + size + (size % 2));
        } else if (chunk.startsWith("data")) {
            if (!haveFormat)
                return std::nullopt;
            // A data chunk that claims more than the file holds plays what is there.
            const quint64 frame = quint64(clip.channels) * (clip.bits / 8);
            quint64 bytes = qMin<quint64>(size, quint64(qMax<qint64>(0, file.size() - file.pos())));
            bytes -= bytes % frame;
            *dataBytes = bytes;
            if (readData) {
                clip.pcm = file.read(qint64(bytes));
                clip.pcm.truncate(clip.pcm.size() - int(clip.pcm.size() % frame));
                *dataBytes = quint64(clip.pcm.size());
            }
            return clip;
        } else {
            file.seek(file.pos() + qint64(size) + (size % 2));
        }
    }
    return std::nullopt;
}

int DurationMs(const WavClip &clip, quint64 bytes)
{
    const quint64 bytesPerSecond = quint64(clip.channels) * (clip.bits / 8) * quint64(clip.sampleRate);
    return int(qMin<quint64>(bytes * 1000 / bytesPerSecond, INT_MAX));
}

}  // namespace

int WavClip::durationMs() const
{
    return DurationMs(*this, quint64(pcm.size()));
}

std::optional<WavClip> ReadWav(const QString &path)
{
    quint64 bytes = 0;
    return Parse(path, true, &bytes);
}

int WavDurationMs(const QString &path)
{
    quint64 bytes = 0;
    const std::optional<WavClip> clip = Parse(path, false, &bytes);
    return clip ? DurationMs(*clip, bytes) : -1;
}
