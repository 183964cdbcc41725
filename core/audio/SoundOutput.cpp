#include "core/audio/SoundOutput.h"

#include "core/audio/SoundWorker.h"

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
    worker_ = new SoundWorker;
    worker_->moveToThread(&thread_);
    connect(worker_, &SoundWorker::clipEnded, this, &SoundOutput::clipEnded, Qt::QueuedConnection);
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
    delete worker_;
}

void SoundOutput::shutDown()
{
    if (!thread_.isRunning())
        return;
    QMetaObject::invokeMethod(worker_, &SoundWorker::shutDown, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void SoundOutput::prepare(const QString &folder)
{
    if (prepared_ || !QCoreApplication::instance())
        return;
    prepared_ = true;
    thread_.start(QThread::TimeCriticalPriority);
    QMetaObject::invokeMethod(worker_, [w = worker_, folder] { w->prepare(folder); });
}

quint64 SoundOutput::play(const QString &path, int durationMs)
{
    prepare(QString());
    const quint64 ticket = ++lastTicket_;
    QMetaObject::invokeMethod(worker_, [w = worker_, path, ticket, durationMs] { w->play(path, ticket, durationMs); });
    return ticket;
}

quint64 SoundOutput::playSamples(const QByteArray &samples, int sampleRate)
{
    prepare(QString());
    const quint64 ticket = ++lastTicket_;
    QMetaObject::invokeMethod(worker_, [w = worker_, samples, sampleRate, ticket] {
        w->playSamples(samples, sampleRate, ticket);
    });
    return ticket;
}

void SoundOutput::stop(quint64 ticket)
{
    if (prepared_)
        QMetaObject::invokeMethod(worker_, [w = worker_, ticket] { w->stop(ticket); });
}

bool SoundOutput::ended(quint64 ticket) const
{
    return worker_->lastEnded.load() >= ticket;
}
