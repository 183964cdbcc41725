/*
 * Works in two passes: every source frame is decoded to floats and brought down to one or two
 * channels, then the output frames are read off that buffer at the new rate, blended from
 * neighbouring frames and rounded to 16 bits.
 */
#include "core/audio/PcmConvert.h"

#include <QtEndian>
#include <QVector>

#include <cmath>

namespace {

// One sample as a float in [-1, 1).
float SampleAt(const char *p, int bits)
{
    switch (bits) {
    case 8:
        // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0.
        return (quint8(*p) - 128) / 128.0f;
    case 16:
        return qFromLittleEndian<qint16>(p) / 32768.0f;
    case 24: {
        // The three bytes fill the top of the word, so the sign lands in bit 31 and the 32-bit
        // divisor fits: 00 00 80 gives -1.
        const qint32 v = qint32(quint32(quint8(p[0])) << 8 | quint32(quint8(p[1])) << 16 | quint32(quint8(p[2])) << 24);
        return float(v / 2147483648.0);
    }
    default:
        return float(qFromLittleEndian<qint32>(p) / 2147483648.0);
    }
}

}  // namespace

QByteArray ConvertPcm(const WavClip &clip, int sampleRate, int channels)
{
    const int bytes = clip.bits / 8;
    // Needs at least 8 bits and one channel, or it divides by zero; a partial frame at the end is
    // dropped.
    const qsizetype frames = clip.pcm.size() / (qsizetype(bytes) * clip.channels);
    if (frames == 0 || sampleRate <= 0 || channels < 1 || channels > 2)
        return {};
    // Down to one or two channels first: the first two as left and right.
    const int kept = qMin(clip.channels, channels);
    QVector<float> mixed(frames * kept);
    for (qsizetype f = 0; f < frames; ++f) {
        const char *frame = clip.pcm.constData() + f * bytes * clip.channels;
        if (kept == 1 && clip.channels > 1) {
            float sum = 0;
            for (int c = 0; c < clip.channels; ++c)
                sum += SampleAt(frame + c * bytes, clip.bits);
            mixed[f] = sum / float(clip.channels);
        } else {
            for (int c = 0; c < kept; ++c)
                mixed[f * kept + c] = SampleAt(frame + c * bytes, clip.bits);
        }
    }
    const qsizetype outFrames = qsizetype(double(frames) * sampleRate / clip.sampleRate);
    QByteArray out(outFrames * channels * 2, Qt::Uninitialized);
    auto *dst = reinterpret_cast<qint16 *>(out.data());
    const double step = double(clip.sampleRate) / sampleRate;
    for (qsizetype f = 0; f < outFrames; ++f) {
        const double at = f * step;
        const qsizetype i = qsizetype(at);
        const float t = float(at - double(i));
        // The last frame has no successor and is blended with itself: 100 frames doubled in rate
        // put output frame 199 at 99.5, so i and j are both 99.
        const qsizetype j = qMin(i + 1, frames - 1);
        for (int c = 0; c < channels; ++c) {
            const int from = qMin(c, kept - 1);
            const float v = mixed[i * kept + from] * (1 - t) + mixed[j * kept + from] * t;
            // A 32-bit peak rounds to 1.0 as a float, giving 32768, which would wrap without the
            // bound.
            dst[f * channels + c] = qint16(qBound(-32768L, std::lround(v * 32768.0f), 32767L));
        }
    }
    return out;
}
