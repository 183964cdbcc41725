/*
 * Flushes files to disk on a detached thread, so the caller need not wait for the disk.
 * SyncInBackground queues a job and starts Work if it is not running; Work ends once the queue is
 * empty. Failure callbacks are set aside until the application's event loop or
 * WaitForBackgroundSyncs runs them.
 */
#include "core/BackgroundSync.h"

#include <QCoreApplication>
#include <QList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <unistd.h>

namespace {

struct Job {
    int fd;
    // Runs on the worker thread, unlike onFailure.
    std::function<void()> afterSynced;
    std::function<void()> onFailure;
};

struct Syncer {
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool running = false;
    QList<std::function<void()>> untold;
};

// Never destroyed: its thread may still be at work while the program's
// statics go away.
Syncer &TheSyncer()
{
    static Syncer *syncer = new Syncer;
    return *syncer;
}

std::atomic<SyncStep> syncStep{nullptr};

QList<std::function<void()>> TakeUntold()
{
    Syncer &s = TheSyncer();
    const std::lock_guard<std::mutex> lock(s.mutex);
    // Emptying the list under the lock means no failure is told twice, and the callbacks run
    // unlocked.
    return std::exchange(s.untold, {});
}

// Whoever comes first, the queued call or the end's wait, tells each failure.
void TellUntold()
{
    for (const std::function<void()> &tell : TakeUntold())
        tell();
}

bool Sync(const Job &job)
{
    const SyncStep step = syncStep.load();
    bool synced = (step ? step(job.fd) : ::fdatasync(job.fd)) == 0;
    // close stands before the && so the descriptor is released even when the flush failed.
    synced = ::close(job.fd) == 0 && synced;
    if (synced && job.afterSynced)
        job.afterSynced();
    return synced;
}

void Work()
{
    Syncer &s = TheSyncer();
    std::unique_lock<std::mutex> lock(s.mutex);
    while (!s.jobs.empty()) {
        Job job = std::move(s.jobs.front());
        s.jobs.pop_front();
        // Unlocked during the disk work, so callers can go on queueing.
        lock.unlock();
        const bool synced = Sync(job);
        lock.lock();
        if (!synced && job.onFailure) {
            s.untold.append(std::move(job.onFailure));
            if (QCoreApplication *app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, &TellUntold, Qt::QueuedConnection);
        }
    }
    // Cleared under the same lock that found the queue empty: a job queued later starts a new
    // thread.
    s.running = false;
    s.idle.notify_all();
}

}  // namespace

void SyncInBackground(int fd, std::function<void()> afterSynced, std::function<void()> onFailure)
{
    Syncer &s = TheSyncer();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.jobs.push_back(Job{fd, std::move(afterSynced), std::move(onFailure)});
    if (!s.running) {
        s.running = true;
        std::thread(&Work).detach();
    }
}

void WaitForBackgroundSyncs(bool tellFailures)
{
    Syncer &s = TheSyncer();
    {
        std::unique_lock<std::mutex> lock(s.mutex);
        s.idle.wait(lock, [&s] { return !s.running; });
    }
    if (tellFailures)
        TellUntold();
    else
        TakeUntold();
}

void SetSyncStepForTests(SyncStep step)
{
    syncStep.store(step);
}
