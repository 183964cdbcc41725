#pragma once
// The program's one sound output: a thread of its own that hands each clip
// whole to the sound server, so a clip starts within a few milliseconds and
// plays whole whatever the window thread is doing (a busy wait, a message
// box). A new clip cuts off the one playing.
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

class SoundWorker;

class SoundOutput : public QObject {
    Q_OBJECT
public:
    SoundOutput();
    ~SoundOutput() override;

    // Opens the output and reads every clip of the folder, on the sound
    // thread; the caller goes on at once. Later calls do nothing.
    void prepare(const QString &folder);
    // Starts the clip of the file (read once, then kept), cutting off the one
    // playing, and returns its ticket. A file that cannot be played is silent;
    // with no output the clip still "ends" after its own length.
    quint64 play(const QString &path, int durationMs);
    // The same for samples made in memory (16-bit mono at sampleRate).
    quint64 playSamples(const QByteArray &samples, int sampleRate);
    // Cuts off the clip of the ticket if it is still the one playing.
    void stop(quint64 ticket);
    bool ended(quint64 ticket) const;
    // Closes the stream and ends the sound thread; nothing plays after it.
    void shutDown();

signals:
    // The clip's last sample has been played, or it was cut off.
    void clipEnded(quint64 ticket);

private:
    // Runs the call on the sound thread, with its worker, after every call before it.
    template <typename Call> void onSoundThread(Call call);

    QThread thread_;
    QObject *host_ = nullptr;        // lives on the sound thread; the worker is its child
    SoundWorker *worker_ = nullptr;  // made there by the first call, touched only there
    std::atomic<quint64> lastEnded_{0};
    quint64 lastTicket_ = 0;
    bool prepared_ = false;
};
