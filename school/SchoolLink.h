#pragma once
// The one thread that talks to the school's server: it owns the connection,
// sends the outbox (each set removed only after the server committed it),
// reads the roster into the kept copy, and answers a pupil's tallies. Nothing
// here runs on the window thread; what it has to say comes through `Hooks`,
// called on its own thread.
#include "school/Outbox.h"
#include "school/SchoolRoster.h"
#include "school/SchoolServer.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A set as the server holds it for the tallies.
struct ServerSetRow {
    QString uuid;
    int kind = 0;
    StudyMode mode = StudyMode::Unknown;
    bool passed = false;
    QDateTime stamp;
};

struct SchoolHooks {
    // A connection failed or the server cannot be used: the teacher's words.
    std::function<void(const QString &text)> onTrouble;
    // The roster as just read from the server (already kept on disk).
    std::function<void(const SchoolRoster &roster)> onRoster;
    // A set the server has taken (new, or there already), just out of the outbox.
    std::function<void(const SchoolSet &set)> onStored;
};

class SchoolLink {
public:
    using Clock = std::chrono::steady_clock;
    SchoolLink(Outbox &outbox, QString rosterCachePath, SchoolHooks hooks = {});
    ~SchoolLink();  // stops the thread; a send in flight ends first
    SchoolLink(const SchoolLink &) = delete;
    SchoolLink &operator=(const SchoolLink &) = delete;

    void start();
    void stop();
    // As stop, but waits at most `limit` for a call to the server to return;
    // false when it did not (the thread is left to the process's end).
    bool stopWithin(std::chrono::milliseconds limit);
    // Something new is in the outbox: send it now, not at the next retry.
    void wake();
    // The waits between tries grow from `first`, doubling, up to `longest`.
    void setRetryWaits(std::chrono::milliseconds first, std::chrono::milliseconds longest);
    // Until the outbox is empty (true) or the time is up.
    bool waitUntilSent(std::chrono::milliseconds limit);
    // The pupil's sets on the server, for the tallies; `done` gets none when
    // the server could not be asked. Runs on the link's thread.
    void askPupilSets(int pupil, std::function<void(std::optional<QList<ServerSetRow>>)> done);

    // What a send found: sent (or already there), refused for good (kept aside), or not now.
    enum class Sent { Stored, Refused, Later };
    static Sent SendSet(PgConnection &conn, const SchoolSet &set, QString *error = nullptr);

private:
    void run();
    bool connectIfNeeded();
    bool sendOutbox();
    void answerQuestions();
    void tell(const QString &text);

    Outbox &outbox_;
    QString rosterCachePath_;
    SchoolHooks hooks_;
    PgConnection conn_;
    bool rosterRead_ = false;
    QString lastTrouble_;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    bool woken_ = false;
    bool idle_ = false;  // the outbox was empty at the end of the last round
    bool finished_ = false;  // run() has returned
    std::chrono::milliseconds firstWait_{1000}, longestWait_{60000};
    std::deque<std::pair<int, std::function<void(std::optional<QList<ServerSetRow>>)>>> questions_;
    std::thread thread_;
};
