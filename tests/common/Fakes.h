#pragma once
// Doubles for the platform boundary only: sound, message boxes, the save dialog, help, clock,
// random source and waits. They record what the program asked of them.
#include "core/Services.h"

#include <QDateTime>
#include <QtGlobal>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

struct SoundCall {
    QString path;
    bool synchronous;
};

class FakeSound : public SoundService {
public:
    void play(const QString &path, bool synchronous) override
    {
        calls.append({path, synchronous});
        playing = 0;  // one output: a new clip cuts off a made one
        if (onPlay)
            onPlay(calls.last());
    }
    quint64 playSamples(const QByteArray &samples, int sampleRate) override
    {
        made.append({samples, sampleRate});
        playing = ++lastTicket;
        return playing;
    }
    void stop(quint64 ticket) override
    {
        if (ticket == playing)
            playing = 0;
    }
    void prepare() override { ++prepared; }
    QStringList fileNames() const;  // the file names played, in order
    QList<SoundCall> calls;
    std::function<void(const SoundCall &)> onPlay;  // lets a test act while a sound plays
    struct Made {
        QByteArray samples;
        int sampleRate;
    };
    QList<Made> made;      // the clips made in memory (speech), in order
    quint64 playing = 0;   // the ticket of the made clip still playing, 0 when none
    quint64 lastTicket = 0;
    int prepared = 0;      // how many times the output was asked to be set up
};

struct MessageCall {
    QString text;
    QString title;
    bool question;
};

class FakeMessages : public MessageService {
public:
    void inform(QWidget *, const QString &text, const QString &title) override
    {
        calls.append({text, title, false});
        if (onShow)
            onShow(calls.last());
    }
    bool askYesNo(QWidget *, const QString &text, const QString &title) override
    {
        calls.append({text, title, true});
        if (onShow)
            onShow(calls.last());
        return answers.isEmpty() ? false : answers.dequeue();
    }
    QList<MessageCall> calls;
    std::function<void(const MessageCall &)> onShow;  // lets a test act while a box is open
    QQueue<bool> answers;  // Yes = true; No when the script has run out
};

struct SaveDialogCall {
    QString title;
    QString suggested;
    QString filter;
};

class FakeFileDialog : public FileDialogService {
public:
    QString askSaveName(QWidget *, const QString &title, const QString &suggested, const QString &filter) override
    {
        calls.append({title, suggested, filter});
        if (onShow)
            onShow(calls.last());
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
    QString askOpenName(QWidget *, const QString &title, const QString &folder, const QString &filter) override
    {
        calls.append({title, folder, filter});
        if (onShow)
            onShow(calls.last());
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
    QList<SaveDialogCall> calls;
    std::function<void(const SaveDialogCall &)> onShow;  // lets a test act while the dialog is open
    QQueue<QString> answers;  // the chosen files; cancelled when the script has run out
};

class FakeHelp : public HelpService {
public:
    void show(QWidget *, int topic) override { topics.append(topic); }
    QList<int> topics;
};

class FakeClock : public ClockService {
public:
    QDateTime now() override { return start.addMSecs(elapsedMs); }
    qint64 monotonicMs() override { return elapsedMs; }
    void advance(qint64 ms) { elapsedMs += ms; }
    QDateTime start{QDate(2026, 6, 1), QTime(9, 0, 0)};
    qint64 elapsedMs = 0;
};

class ScriptedRandom : public RandomSource {
public:
    void reseed() override { ++reseeds; }
    double next() override
    {
        // A drawing loop fed nothing would spin until the time-out; stop the test here instead.
        if (values.isEmpty())
            qFatal("ScriptedRandom: the test's scripted random values have run out");
        return values.dequeue();
    }
    QQueue<double> values;  // every draw takes the next; running out ends the test as failed
    int reseeds = 0;
};

class FakeWait : public WaitService {
public:
    explicit FakeWait(FakeClock *clock) : clock_(clock) {}
    void pauseStep() override
    {
        ++steps;
        clock_->advance(150);
        if (onStep)
            onStep(steps);
    }
    int steps = 0;
    std::function<void(int)> onStep;  // lets a test act in the middle of a wait

private:
    FakeClock *clock_;
};
