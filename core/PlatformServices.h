#pragma once
// The real platform services that the program installs at start-up.
#include "core/ServiceTypes.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QRandomGenerator>

#include <memory>

class HelpWindow;
class SoundOutput;

class PlatformSound : public SoundService {
public:
    // Opens nothing yet: the output is set up and the clips are read at
    // prepare(), when the child leaves the menu (or at the first sound, if that comes sooner).
    PlatformSound();
    ~PlatformSound() override;
    void play(const QString &path, bool synchronous) override;
    quint64 playSamples(const QByteArray &samples, int sampleRate) override;
    void stop(quint64 ticket) override;
    void prepare() override;

private:
    std::unique_ptr<SoundOutput> output_;
    QHash<QString, int> lengths_;  // ms by path; -1: unplayable
};

class PlatformMessages : public MessageService {
public:
    void inform(QWidget *parent, const QString &text, const QString &title) override;
    bool askYesNo(QWidget *parent, const QString &text, const QString &title) override;
};

class PlatformFileDialog : public FileDialogService {
public:
    QString askSaveName(QWidget *parent, const QString &title, const QString &suggested,
                        const QString &filter) override;
    QString askOpenName(QWidget *parent, const QString &title, const QString &folder, const QString &filter) override;
};

class PlatformHelp : public HelpService {
public:
    void show(QWidget *parent, int topic) override;

private:
    QPointer<HelpWindow> window_;
};

class PlatformClock : public ClockService {
public:
    PlatformClock() { started_.start(); }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() override { return started_.elapsed(); }

private:
    QElapsedTimer started_;
};

class PlatformRandom : public RandomSource {
public:
    void reseed() override;
    double next() override { return generator_.generateDouble(); }

private:
    QRandomGenerator generator_{quint32(QDateTime::currentMSecsSinceEpoch())};
};

class PlatformWait : public WaitService {
public:
    void pauseStep() override;
};
