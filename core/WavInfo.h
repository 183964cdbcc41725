#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// The PCM samples of a WAVE file, as its format chunk describes them.
struct WavClip {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;  // 8 (unsigned), 16, 24 or 32 (signed integers)
    QByteArray pcm;  // the data chunk's bytes that the file really holds, whole frames
    int durationMs() const;
};

// The clip of a PCM WAVE file; nothing when the file is missing or no WAVE
// file a player could sound.
std::optional<WavClip> ReadWav(const QString &path);

// Length of a PCM WAVE clip in milliseconds from its header; -1 when the file
// is missing or no WAVE file.
int WavDurationMs(const QString &path);
