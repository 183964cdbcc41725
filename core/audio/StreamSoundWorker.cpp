#include "core/audio/StreamSoundWorker.h"

#include "core/WavInfo.h"
#include "core/audio/PcmConvert.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QDir>
#include <QMediaDevices>
#include <QTimer>

namespace {

// The stream holds this much ahead of the speaker (its buffer is twice as
// long, so a write is never refused): the delay before a new clip is heard,
// and the margin against a late feeding tick. A machine too busy for it (the
// stream ran dry) gets a longer one, opened anew in the next silence. 20 ms
// ran dry on a quiet 2-core machine in 3 runs of 4 (a 0.2 s gap in a mark);
// 50 ms never did in 6, and 45 ms to a sound is still heard as "at once".
constexpr int QueuedMs = 50;
constexpr int QueuedMostMs = 200;
constexpr int QueuedStepMs = 20;
constexpr int FeedEveryMs = 5;
// Quiet this long, the stream is paused so the sound server can idle.
constexpr int SuspendAfterMs = 3000;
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
    if (queuedMs_ == 0)
        queuedMs_ = QueuedMs;
    sink_->setBufferSize(format_.bytesForDuration(2 * qint64(queuedMs_) * 1000));
    stream_ = sink_->start();
    if (!stream_ || sink_->error() != QAudio::NoError) {
        closeOutput();
        return false;
    }
    connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError)
            closeOutput();  // the server went away: silence, and a new try at the next clip
        else if (state == QAudio::IdleState && writtenFrames_ > 0 && !suspended_)
            grow_ = queuedMs_ < QueuedMostMs;  // it ran dry
    });
    if (!feeder_) {
        feeder_ = new QTimer(this);
        feeder_->setTimerType(Qt::PreciseTimer);
        feeder_->setInterval(FeedEveryMs);
        connect(feeder_, &QTimer::timeout, this, &StreamSoundWorker::feed);
    }
    failedOpen_.invalidate();
    writtenFrames_ = 0;
    suspended_ = false;
    grow_ = false;
    idle_.start();
    feeder_->start();
    feed();
    return true;
}

void StreamSoundWorker::closeOutput()
{
    if (feeder_)
        feeder_->stop();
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
    if (ticket == ticket_)
        end(ticket);
    else
        SoundWorker::stop(ticket);
}

void StreamSoundWorker::start(const QByteArray *pcm, quint64 ticket, int durationMs)
{
    if (!pcm) {
        playSilence(ticket, durationMs);
        return;
    }
    current_ = *pcm;
    position_ = 0;
    ticket_ = ticket;
    endFrame_ = -1;
    if (suspended_) {
        sink_->resume();
        suspended_ = false;
        feeder_->start();
    }
    feed();
}

qint64 StreamSoundWorker::queuedFrames() const
{
    // The stream's time is the server's playing position (bytesFree is only
    // brought up to date by writes here, so it cannot tell what was played).
    return qMax<qint64>(0, writtenFrames_ - format_.framesForDuration(sink_->processedUSecs()));
}

void StreamSoundWorker::feed()
{
    if (!sink_ || suspended_)
        return;
    const int frameBytes = format_.bytesPerFrame();
    const qint64 queued = queuedFrames();
    if (grow_ && !ticket_) {
        queuedMs_ = qMin(queuedMs_ + QueuedStepMs, QueuedMostMs);
        closeOutput();
        openOutput();
        return;
    }
    qint64 want = format_.framesForDuration(qint64(queuedMs_) * 1000) - queued;
    while (want > 0) {
        const qsizetype left = (current_.size() - position_) / frameBytes;
        qint64 written = 0;
        if (left > 0) {
            const qint64 n = qMin<qint64>(want, left);
            written = stream_->write(current_.constData() + position_, n * frameBytes) / frameBytes;
            position_ += written * frameBytes;
            if (position_ >= current_.size() && endFrame_ < 0)
                endFrame_ = writtenFrames_ + written;
        } else {
            // Between clips the stream plays silence, so it never runs dry and
            // the next clip needs no start-up of its own.
            const QByteArray silence(want * frameBytes, '\0');
            written = stream_->write(silence) / frameBytes;
        }
        if (written <= 0)
            break;
        writtenFrames_ += written;
        want -= written;
    }
    if (ticket_ && endFrame_ >= 0 && format_.framesForDuration(sink_->processedUSecs()) >= endFrame_)
        end(ticket_);
    if (!ticket_ && idle_.elapsed() > SuspendAfterMs) {
        sink_->suspend();
        suspended_ = true;
        feeder_->stop();
    }
}

void StreamSoundWorker::end(quint64 ticket)
{
    if (ticket == ticket_) {
        ticket_ = 0;
        current_.clear();
        position_ = 0;
        endFrame_ = -1;
        idle_.start();
    }
    tellEnd(ticket);
}
