/*
 * Stands in for a clip with one single-shot timer; its timeout, or a stop of the ticket still
 * running, reports the end through the shared counter and the signal.
 */
#include "core/audio/SoundWorker.h"

#include "core/WavInfo.h"

#include <QTimer>

void SoundWorker::prepare(const QString &) {}

void SoundWorker::play(const QString &, quint64 ticket, int durationMs)
{
    playSilence(ticket, durationMs);
}

void SoundWorker::playSamples(const QByteArray &samples, int sampleRate, quint64 ticket)
{
    playSilence(ticket, WavClip{1, sampleRate, 16, samples}.durationMs());
}

void SoundWorker::stop(quint64 ticket)
{
    if (silenceIs(ticket)) {
        stopSilence();
        tellEnd(ticket);
    }
}

void SoundWorker::shutDown()
{
    stopSilence();
}

void SoundWorker::playSilence(quint64 ticket, int durationMs)
{
    if (!silentClip_) {
        silentClip_ = new QTimer(this);
        silentClip_->setSingleShot(true);
        silentClip_->setTimerType(Qt::PreciseTimer);
        connect(silentClip_, &QTimer::timeout, this, [this] { tellEnd(silentTicket_); });
    }
    silentTicket_ = ticket;
    // Restarting a running timer replaces its deadline, so the newest ticket alone times out.
    silentClip_->start(qMax(0, durationMs));
}

void SoundWorker::stopSilence()
{
    if (silentClip_)
        silentClip_->stop();
}

bool SoundWorker::silenceIs(quint64 ticket) const
{
    return silentClip_ && silentClip_->isActive() && silentTicket_ == ticket;
}

void SoundWorker::tellEnd(quint64 ticket)
{
    if (lastEnded) {
        quint64 seen = lastEnded->load();
        // The counter never goes back: with 7 stored, the end of 5 leaves 7. A failed exchange
        // reloads the seen value.
        while (seen < ticket && !lastEnded->compare_exchange_weak(seen, ticket)) {
        }
    }
    // Sent after the store, so a receiver that asks SoundOutput::ended already gets true.
    emit clipEnded(ticket);
}
