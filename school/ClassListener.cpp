#include "school/ClassListener.h"

#include <QSet>

#include <libpq-fe.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// A cable pulled sends nothing: TCP's keepalives find the dead connection
// within about ten seconds (a socket on this machine needs none).
const PgOptions Keepalives{{"keepalives", "1"}, {"keepalives_idle", "5"}, {"keepalives_interval", "2"},
                           {"keepalives_count", "3"}, {"tcp_user_timeout", "10000"}};

QString LostText(ConnectFailure failure)
{
    // The first sentence of the PC's message: what is wrong, not how a PC goes on.
    const QString text = ConnectFailureText(failure == ConnectFailure::None ? ConnectFailure::Unreachable : failure);
    const qsizetype end = text.indexOf(QStringLiteral("。"));
    return end < 0 ? text : text.left(end + 1);
}

const char16_t BackText[] = u"学校のサーバーに またつながりました。";

// The teacher's classes, as row-level security lets them be read.
std::optional<QSet<int>> OwnClasses(PgConnection &conn)
{
    const PgResult result = conn.exec("SELECT id FROM morepo1.classes");
    if (!result.ok())
        return std::nullopt;
    QSet<int> classes;
    for (int r = 0; r < result.rows(); ++r)
        classes.insert(result.number(r, 0));
    return classes;
}

}  // namespace

ClassListener::ClassListener(ClassListenerHooks hooks, std::function<SchoolConnection()> connect)
    : hooks_(std::move(hooks)), connect_(std::move(connect))
{
    if (!connect_)
        connect_ = [] { return ConnectToSchool(Keepalives); };
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

ClassListener::~ClassListener()
{
    stop();
    if (wakeFd_ >= 0)
        close(wakeFd_);
}

void ClassListener::start()
{
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread(&ClassListener::run, this);
    }
}

void ClassListener::stop()
{
    stopping_ = true;
    const uint64_t one = 1;
    if (wakeFd_ >= 0 && write(wakeFd_, &one, sizeof one) < 0) {
        // The counter is full only if it was woken already.
    }
    if (thread_.joinable())
        thread_.join();
    uint64_t count = 0;
    if (wakeFd_ >= 0 && read(wakeFd_, &count, sizeof count) < 0) {
        // Nothing was written: nothing to take back.
    }
}

void ClassListener::setRetryWaits(std::chrono::milliseconds first, std::chrono::milliseconds longest)
{
    firstWait_ = first;
    longestWait_ = longest;
}

void ClassListener::run()
{
    std::chrono::milliseconds wait{0};
    bool lostTold = false;
    const auto lose = [&](const QString &text) {
        listening_ = false;
        if (!lostTold && !stopping_ && hooks_.onLost)
            hooks_.onLost(text);
        lostTold = true;
    };
    while (!stopping_) {
        if (wait.count() > 0) {
            // Wait for the next try, or for a stop.
            pollfd wake{wakeFd_, POLLIN, 0};
            poll(&wake, 1, int(wait.count()));
            if (stopping_)
                break;
        }
        wait = wait.count() == 0 ? firstWait_ : std::min(wait * 2, longestWait_);
        SchoolConnection school = connect_();
        if (school.failure != ConnectFailure::None || !school.conn.ok()) {
            lose(LostText(school.failure));
            continue;
        }
        PgConnection &conn = school.conn;
        // Listening before the classes are read: nothing stored in between is missed.
        const bool listened = conn.exec("LISTEN morepo1_sets").ok();
        const std::optional<QSet<int>> own = OwnClasses(conn);
        if (!listened || !own) {
            lose(LostText(conn.ok() ? ConnectFailure::Refused : ConnectFailure::Unreachable));
            continue;
        }
        listening_ = true;
        wait = std::chrono::milliseconds{0};
        if (lostTold && hooks_.onBack)
            hooks_.onBack(QString::fromUtf16(BackText));
        lostTold = false;
        PGconn *raw = conn.raw();
        while (!stopping_) {
            // Notifications read along with a command's answer wait in libpq, not on the socket.
            while (PGnotify *notify = PQnotifies(raw)) {
                bool number = false;
                const int classId = QByteArray(notify->extra).toInt(&number);
                PQfreemem(notify);
                if (number && own->contains(classId) && hooks_.onSetStored)
                    hooks_.onSetStored(classId);
            }
            pollfd fds[2] = {{PQsocket(raw), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
            if (poll(fds, 2, -1) < 0)
                continue;  // a signal: wait again
            if (fds[1].revents)
                break;
            if (!PQconsumeInput(raw) || PQstatus(raw) != CONNECTION_OK)
                break;
        }
        if (!stopping_)
            lose(LostText(ConnectFailure::Unreachable));
    }
    listening_ = false;
}
