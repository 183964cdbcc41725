#pragma once
// What each platform service offers: the interfaces that the real services
// (core/PlatformServices) and the tests' fakes implement. The registry that
// hands them out is core/Services.
#include <QByteArray>
#include <QDateTime>
#include <QString>

class QWidget;

class SoundService {
public:
    virtual ~SoundService() = default;
    // Asynchronous play cuts off the sound still playing; synchronous play
    // returns once the clip's length has passed. A bad file is silent.
    virtual void play(const QString &path, bool synchronous) = 0;
    // Plays samples the program made (16-bit mono at sampleRate) like an
    // asynchronous clip: it cuts off the sound playing and the next sound cuts
    // it off. Returns its ticket.
    virtual quint64 playSamples(const QByteArray &samples, int sampleRate) = 0;
    // Cuts off the clip of the ticket if it is still playing.
    virtual void stop(quint64 ticket) = 0;
    // Sets the output up ahead of the first sound, without waiting for it.
    virtual void prepare() {}
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void inform(QWidget *parent, const QString &text, const QString &title) = 0;
    virtual bool askYesNo(QWidget *parent, const QString &text, const QString &title) = 0;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The file the guardian chose to save to, or empty when cancelled.
    // `suggested` is the folder and name offered; `filter` as Qt's dialogs take it.
    virtual QString askSaveName(QWidget *parent, const QString &title, const QString &suggested,
                                const QString &filter) = 0;
    // The existing file chosen to read, or empty when cancelled.
    virtual QString askOpenName(QWidget *parent, const QString &title, const QString &folder,
                                const QString &filter) = 0;
};

class HelpService {
public:
    virtual ~HelpService() = default;
    // topic 0 opens the contents.
    virtual void show(QWidget *parent, int topic) = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual QDateTime now() = 0;
    virtual qint64 monotonicMs() = 0;  // never goes back, not even at midnight
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;   // from the clock
    virtual double next() = 0;   // uniform in [0, 1)
};

class WaitService {
public:
    virtual ~WaitService() = default;
    virtual void pauseStep() = 0;  // 0.15 s, no event runs meanwhile
};
