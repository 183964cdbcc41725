#include "bench/school/ViewProcess.h"

#include "bench/school/ClassView.h"
#include "bench/school/Clock.h"
#include "school/Pg.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <csignal>
#include <libpq-fe.h>
#include <sys/select.h>
#include <thread>

namespace {

volatile std::sig_atomic_t Stopping = 0;

void Connect(PgConnection *conn, QByteArray *log)
{
    std::chrono::milliseconds wait{100};
    while (!Stopping) {
        *conn = PgConnection::Open(
            {{"service", "morepo1"}, {"connect_timeout", "3"}, {"client_encoding", "UTF8"},
             {"fallback_application_name", "morepo1-teacher"}});
        if (conn->ok() && conn->exec("LISTEN morepo1_sets").ok()) {
            *log += "up " + QByteArray::number(NowMicros()) + '\n';
            return;
        }
        std::this_thread::sleep_for(wait);
        wait = std::min(wait * 2, std::chrono::milliseconds{2000});
    }
}

}  // namespace

int RunView(const ViewOptions &o)
{
    std::signal(SIGTERM, [](int) { Stopping = 1; });
    QByteArray log;
    QHash<int, int> shown;  // pupil → sets today, as last read
    PgConnection conn;
    const QByteArray classText = QByteArray::number(o.classId);
    bool reread = true;
    while (!Stopping) {
        if (!conn.ok()) {
            Connect(&conn, &log);
            reread = true;  // what was stored while away came with no notification
            continue;
        }
        if (reread) {
            reread = false;
            if (const auto rows = ReadClassView(conn, o.classId)) {
                const QByteArray at = QByteArray::number(NowMicros());
                for (const ClassViewRow &row : *rows) {
                    if (shown.value(row.pupil, -1) != row.setsToday) {
                        shown[row.pupil] = row.setsToday;
                        log += "read " + at + ' ' + QByteArray::number(row.pupil) + ' '
                               + QByteArray::number(row.setsToday) + '\n';
                    }
                }
            } else if (!conn.ok() || PQstatus(conn.raw()) != CONNECTION_OK) {
                log += "down " + QByteArray::number(NowMicros()) + '\n';
                continue;
            }
        }
        // Wait for the server to say something; no polling of the view.
        const int socket = PQsocket(conn.raw());
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(socket, &readable);
        timeval tick{0, 200000};
        if (::select(socket + 1, &readable, nullptr, nullptr, &tick) < 0)
            continue;
        if (!PQconsumeInput(conn.raw()) || PQstatus(conn.raw()) != CONNECTION_OK) {
            log += "down " + QByteArray::number(NowMicros()) + '\n';
            conn = PgConnection();
            continue;
        }
        while (PGnotify *note = PQnotifies(conn.raw())) {
            if (classText == note->extra)
                reread = true;
            PQfreemem(note);
        }
    }
    QFile file(o.log);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(log) != log.size())
        return 3;
    return 0;
}
