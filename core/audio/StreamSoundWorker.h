#pragma once
// The sound output's real stream: one Qt Multimedia stream kept open and fed
// from the sound thread. A file it cannot play, or no output at all, is the
// base's silence for the clip's length.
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
    const QByteArray *clip(const QString &path);
    void start(const QByteArray *pcm, quint64 ticket, int durationMs);
    void feed();
    void end(quint64 ticket);
    qint64 queuedFrames() const;

    QAudioFormat format_;
    QAudioSink *sink_ = nullptr;
    QIODevice *stream_ = nullptr;
    QTimer *feeder_ = nullptr;
    QElapsedTimer failedOpen_;      // since the last open that failed
    QElapsedTimer idle_;            // since the last clip ended
    QHash<QString, QByteArray> clips_;  // by path, in the output's format; empty: unplayable

    QByteArray current_;
    qsizetype position_ = 0;
    quint64 ticket_ = 0;            // of the clip playing, 0 when none
    qint64 endFrame_ = -1;          // frame count at the clip's last sample, once all written
    qint64 writtenFrames_ = 0;
    bool suspended_ = false;
    bool shutDown_ = false;
    int queuedMs_ = 0;              // how far ahead the stream is fed
    bool grow_ = false;             // it ran dry: a longer stream at the next silence
};
