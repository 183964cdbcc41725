#pragma once
// The sound output's real stream: each clip is handed whole to the sound
// server at once, on a stream of its own, so the server plays it to its end
// whatever this process is doing. A file it cannot play, or no output at all,
// is the base's silence for the clip's length.
#include "core/audio/SoundWorker.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QHash>

class QAudioSink;
class QIODevice;
class QTimer;

class StreamSoundWorker : public SoundWorker {
    Q_OBJECT
public:
    void prepare(const QString &folder) override;
    void play(const QString &path, quint64 ticket, int durationMs) override;
    void playSamples(const QByteArray &samples, int sampleRate, quint64 ticket) override;
    void stop(quint64 ticket) override;
    void shutDown() override;

private:
    bool openOutput();
    void closeOutput();
    bool openStream();
    void closeStream();
    const QByteArray *clip(const QString &path);
    void start(const QByteArray *pcm, quint64 ticket, int durationMs);
    void watch();
    void end(quint64 ticket);
    qint64 playedFrames() const;

    QAudioFormat format_;
    QAudioSink *sink_ = nullptr;
    QIODevice *stream_ = nullptr;   // the clip's stream; none between clips
    QTimer *watcher_ = nullptr;     // the clip's end, then the stream's close
    QElapsedTimer failedOpen_;      // since the last open that failed
    QElapsedTimer idle_;            // since the last clip ended
    QHash<QString, QByteArray> clips_;  // by path, in the output's format; empty: unplayable

    quint64 ticket_ = 0;            // of the clip playing, 0 when none
    qint64 endFrame_ = 0;           // the stream's frame count at the clip's last sample
    bool shutDown_ = false;
};
