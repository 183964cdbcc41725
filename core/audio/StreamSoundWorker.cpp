#include "core/audio/StreamSoundWorker.h"

#include "core/WavInfo.h"
#include "core/audio/PcmConvert.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QDir>
#include <QMediaDevices>
#include <QTimer>

namespace {

// The server's target buffer for a stream: about half of it is the delay
// before a clip is heard. Each clip is in the server whole, so nothing of
// ours has to keep up with the speaker and a small buffer cannot run dry.
constexpr int BufferMs = 40;
// Quiet this long, the stream is closed so the sound server can idle.
constexpr int CloseAfterMs = 3000;
// A failed or lost output is tried again no more often than this.
constexpr int ReopenAfterMs = 2000;

}  // namespace

void StreamSoundWorker::prepare(const QString &folder)
{
    openOutput();
    if (folder.isEmpty())
        return;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files);
    for (const QString &name : files)
        clip(QDir(folder).filePath(name));
}

bool StreamSoundWorker::openOutput()
{
    if (sink_)
        return true;
    if (shutDown_)
        return false;
    if (failedOpen_.isValid() && failedOpen_.elapsed() < ReopenAfterMs)
        return false;
    failedOpen_.start();  // until it has worked
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    // The shipped clips' own format, so nothing is resampled on the way.
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        const QAudioFormat preferred = device.preferredFormat();
        format.setSampleRate(preferred.sampleRate());
        format.setChannelCount(qBound(1, preferred.channelCount(), 2));
    }
    if (format_ != format)
        clips_.clear();  // converted for another format
    format_ = format;
    sink_ = new QAudioSink(device, format_, this);
    sink_->setBufferSize(format_.bytesForDuration(qint64(BufferMs) * 1000));
    connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && sink_ && sink_->error() == QAudio::FatalError)
            closeOutput();  // the server went away: silence, and a new try at the next clip
    });
    // A first stream tells whether the server takes one at all.
    if (!openStream()) {
        closeOutput();
        return false;
    }
    if (!watcher_) {
        watcher_ = new QTimer(this);
        watcher_->setSingleShot(true);
        watcher_->setTimerType(Qt::PreciseTimer);
        connect(watcher_, &QTimer::timeout, this, &StreamSoundWorker::watch);
    }
    failedOpen_.invalidate();
    idle_.start();
    watcher_->start(CloseAfterMs);
    return true;
}

void StreamSoundWorker::closeOutput()
{
    if (watcher_)
        watcher_->stop();
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
        sink_->deleteLater();
    }
    sink_ = nullptr;
    stream_ = nullptr;
    if (ticket_)
        end(ticket_);
}

bool StreamSoundWorker::openStream()
{
    // Starting again closes the stream before, and with it whatever of it the
    // server still holds: a new clip cuts off the one playing at once.
    stream_ = sink_->start();
    if (!stream_ || sink_->error() != QAudio::NoError) {
        stream_ = nullptr;
        return false;
    }
    return true;
}

void StreamSoundWorker::closeStream()
{
    if (stream_)
        sink_->stop();
    stream_ = nullptr;
}

void StreamSoundWorker::shutDown()
{
    closeOutput();
    SoundWorker::shutDown();
    shutDown_ = true;  // and no new stream
}

const QByteArray *StreamSoundWorker::clip(const QString &path)
{
    auto found = clips_.constFind(path);
    if (found == clips_.constEnd()) {
        QByteArray pcm;
        if (const std::optional<WavClip> wav = ReadWav(path); wav && format_.isValid())
            pcm = ConvertPcm(*wav, format_.sampleRate(), format_.channelCount());
        found = clips_.insert(path, pcm);
    }
    return found->isEmpty() ? nullptr : &*found;
}

void StreamSoundWorker::play(const QString &path, quint64 ticket, int durationMs)
{
    if (ticket_)
        end(ticket_);  // a new sound cuts off the one playing
    stopSilence();
    start(openOutput() ? clip(path) : nullptr, ticket, durationMs);
}

void StreamSoundWorker::playSamples(const QByteArray &samples, int sampleRate, quint64 ticket)
{
    if (ticket_)
        end(ticket_);
    stopSilence();
    const WavClip made{1, sampleRate, 16, samples};
    QByteArray pcm;
    if (openOutput() && format_.isValid())
        pcm = ConvertPcm(made, format_.sampleRate(), format_.channelCount());
    start(pcm.isEmpty() ? nullptr : &pcm, ticket, made.durationMs());
}

void StreamSoundWorker::stop(quint64 ticket)
{
    if (ticket == ticket_) {
        closeStream();  // silenced at once, not at the end of what the server holds
        end(ticket);
    } else {
        SoundWorker::stop(ticket);
    }
}

void StreamSoundWorker::start(const QByteArray *pcm, quint64 ticket, int durationMs)
{
    if (!pcm || !openStream()) {
        closeStream();  // a sound that cannot be played still cuts off the one before
        playSilence(ticket, durationMs);
        return;
    }
    if (stream_->write(*pcm) != pcm->size()) {
        closeOutput();  // the server refused it: silence, and a new try at the next clip
        playSilence(ticket, durationMs);
        return;
    }
    // The server starts a stream once it holds its whole buffer: a clip
    // shorter than that is followed by silence.
    if (const qint64 buffer = sink_->bufferSize(); pcm->size() < buffer)
        stream_->write(QByteArray(buffer - pcm->size(), '\0'));
    ticket_ = ticket;
    endFrame_ = format_.framesForBytes(pcm->size());
    watch();
}

qint64 StreamSoundWorker::playedFrames() const
{
    // The stream's clock: what the server has played of it.
    return format_.framesForDuration(sink_->processedUSecs());
}

void StreamSoundWorker::watch()
{
    if (ticket_ && stream_) {
        const qint64 left = endFrame_ - playedFrames();
        if (left > 0) {
            watcher_->start(int(qMax<qint64>(1, format_.durationForFrames(left) / 1000)));
            return;
        }
        end(ticket_);
    }
    if (!stream_)
        return;
    if (idle_.elapsed() >= CloseAfterMs)
        closeStream();
    else
        watcher_->start(int(CloseAfterMs - idle_.elapsed()));
}

void StreamSoundWorker::end(quint64 ticket)
{
    if (ticket == ticket_) {
        ticket_ = 0;
        idle_.start();
    }
    tellEnd(ticket);
}
