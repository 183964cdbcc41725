#include "core/audio/SoundOutput.h"

#include "core/audio/StreamSoundWorker.h"

#include <QCoreApplication>
#include <QSet>

namespace {

QSet<SoundOutput *> &LiveOutputs()
{
    // Never destroyed: outputs held in statics go after every other static.
    static auto *outputs = new QSet<SoundOutput *>;
    return *outputs;
}

// The audio back end goes with the application object: every stream is
// closed before it, whoever holds the output longer.
void ShutDownAllOutputs()
{
    for (SoundOutput *output : LiveOutputs())
        output->shutDown();
}

}  // namespace

SoundOutput::SoundOutput()
{
    thread_.setObjectName(QStringLiteral("sound"));
    host_ = new QObject;
    host_->moveToThread(&thread_);
    static bool routineAdded = false;
    if (!routineAdded && QCoreApplication::instance()) {
        qAddPostRoutine(&ShutDownAllOutputs);
        routineAdded = true;
    }
    LiveOutputs().insert(this);
}

SoundOutput::~SoundOutput()
{
    LiveOutputs().remove(this);
    shutDown();
    delete host_;  // and the worker, its child
}

template <typename Call> void SoundOutput::onSoundThread(Call call)
{
    QMetaObject::invokeMethod(host_, [this, call] { call(worker_); });
}

void SoundOutput::shutDown()
{
    if (!thread_.isRunning())
        return;
    QMetaObject::invokeMethod(host_, [this] { worker_->shutDown(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void SoundOutput::prepare(const QString &folder)
{
    if (prepared_ || !QCoreApplication::instance())
        return;
    prepared_ = true;
    thread_.start(QThread::TimeCriticalPriority);
    // The output is opened and the clips read on the sound thread: the window thread never waits for it.
    QMetaObject::invokeMethod(host_, [this, folder] {
        worker_ = new StreamSoundWorker;
        worker_->setParent(host_);
        worker_->lastEnded = &lastEnded_;
        connect(worker_, &SoundWorker::clipEnded, this, &SoundOutput::clipEnded, Qt::QueuedConnection);
        worker_->prepare(folder);
    });
}

quint64 SoundOutput::play(const QString &path, int durationMs)
{
    prepare(QString());
    const quint64 ticket = ++lastTicket_;
    onSoundThread([path, ticket, durationMs](SoundWorker *w) { w->play(path, ticket, durationMs); });
    return ticket;
}

quint64 SoundOutput::playSamples(const QByteArray &samples, int sampleRate)
{
    prepare(QString());
    const quint64 ticket = ++lastTicket_;
    onSoundThread([samples, sampleRate, ticket](SoundWorker *w) { w->playSamples(samples, sampleRate, ticket); });
    return ticket;
}

void SoundOutput::stop(quint64 ticket)
{
    if (prepared_)
        onSoundThread([ticket](SoundWorker *w) { w->stop(ticket); });
}

bool SoundOutput::ended(quint64 ticket) const
{
    return lastEnded_.load() >= ticket;
}
