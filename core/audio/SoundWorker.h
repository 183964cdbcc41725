#pragma once
// The sound thread's side of SoundOutput. This base plays nothing: every clip
// "ends" after its own length, as with no output at all. The real stream,
// StreamSoundWorker, falls back on it wherever it has no output.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>

class QTimer;

class SoundWorker : public QObject {
    Q_OBJECT
public:
    // Where the ticket of the last clip ended is told, read by the window thread.
    std::atomic<quint64> *lastEnded = nullptr;

    virtual void prepare(const QString &folder);
    virtual void play(const QString &path, quint64 ticket, int durationMs);
    virtual void playSamples(const QByteArray &samples, int sampleRate, quint64 ticket);
    virtual void stop(quint64 ticket);
    virtual void shutDown();

signals:
    void clipEnded(quint64 ticket);

protected:
    // Silence for the clip's length, then its end; a new clip or stop() cuts it off.
    void playSilence(quint64 ticket, int durationMs);
    void stopSilence();
    bool silenceIs(quint64 ticket) const;
    // Tells the clip's end (played whole or cut off).
    void tellEnd(quint64 ticket);

private:
    QTimer *silentClip_ = nullptr;
    quint64 silentTicket_ = 0;
};

