#include "bench/school/ViewProcess.h"

#include "bench/school/Clock.h"
#include "school/ClassListener.h"
#include "school/ClassView.h"

#include <QFile>
#include <QHash>
#include <condition_variable>
#include <csignal>
#include <mutex>

using namespace std::chrono_literals;

namespace {

volatile std::sig_atomic_t Stopping = 0;

}  // namespace

int RunView(const ViewOptions &o)
{
    std::signal(SIGTERM, [](int) { Stopping = 1; });
    std::mutex mutex;
    std::condition_variable changed;
    bool reread = true;
    QByteArray log;
    const auto note = [&](const char *what) {
        const std::lock_guard<std::mutex> lock(mutex);
        log += QByteArray(what) + ' ' + QByteArray::number(NowMicros()) + '\n';
    };
    const auto readAgain = [&] {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            reread = true;
        }
        changed.notify_all();
    };
    ClassListenerHooks hooks;
    hooks.onSetStored = [&](int classId) {
        if (classId == o.classId)
            readAgain();
    };
    hooks.onLost = [&](const QString &) { note("down"); };
    hooks.onBack = [&](const QString &) {
        note("up");
        readAgain();  // what was stored meanwhile came with no notification
    };
    ClassListener listener(hooks);
    listener.start();

    QHash<int, int> shown;  // pupil → sets today, as last read
    SchoolConnection reader;
    while (!Stopping) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            // The wait's end only looks at the stop; the view is read on a notification.
            if (!changed.wait_for(lock, 200ms, [&] { return reread; }))
                continue;
            reread = false;
        }
        // A connection broken by a restart fails once; a new one is tried at once.
        std::optional<QList<PupilOverview>> rows;
        for (int attempt = 0; attempt < 2 && !rows; ++attempt) {
            if (!reader.conn.ok() || attempt == 1)
                reader = ConnectToSchool();
            if (reader.conn.ok())
                rows = ReadClassView(reader.conn, o.classId);
        }
        if (!rows) {
            reader = SchoolConnection();
            continue;  // read again once the listener hears the server again
        }
        const QByteArray at = QByteArray::number(NowMicros());
        const std::lock_guard<std::mutex> lock(mutex);
        for (const PupilOverview &row : *rows) {
            if (shown.value(row.pupil, -1) != row.setsToday) {
                shown[row.pupil] = row.setsToday;
                log += "read " + at + ' ' + QByteArray::number(row.pupil) + ' ' + QByteArray::number(row.setsToday)
                       + '\n';
            }
        }
    }
    listener.stop();
    QFile file(o.log);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(log) != log.size())
        return 3;
    return 0;
}
