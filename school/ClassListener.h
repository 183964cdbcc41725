#pragma once
// The teacher's view hears a set stored on any PC: a thread with its own
// connection as the teacher, LISTEN morepo1_sets, waiting on the connection's
// socket (no polling). It reconnects by itself, waiting longer each time (up
// to a few seconds), and says so while it cannot. Hooks run on its thread.
#include "school/SchoolServer.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

struct ClassListenerHooks {
    // A set was stored for this class (one of the teacher's).
    std::function<void(int classId)> onSetStored;
    // The server cannot be reached: one Japanese sentence, once until it is back.
    std::function<void(const QString &text)> onLost;
    // Listening again after a loss: sets stored meanwhile were not heard, so
    // the view reads its class again.
    std::function<void(const QString &text)> onBack;
};

class ClassListener {
public:
    // `connect` opens a connection as the teacher (ConnectToSchool by default).
    explicit ClassListener(ClassListenerHooks hooks, std::function<SchoolConnection()> connect = {});
    ~ClassListener();
    ClassListener(const ClassListener &) = delete;
    ClassListener &operator=(const ClassListener &) = delete;

    // Start it before the view first reads its class, so no set falls between.
    void start();
    void stop();  // returns once the thread has ended
    // The waits between tries grow from `first`, doubling, up to `longest` (before start()).
    void setRetryWaits(std::chrono::milliseconds first, std::chrono::milliseconds longest);
    // Listening now (connected, LISTEN done).
    bool listening() const { return listening_; }

private:
    void run();

    ClassListenerHooks hooks_;
    std::function<SchoolConnection()> connect_;
    std::chrono::milliseconds firstWait_{250}, longestWait_{4000};
    int wakeFd_ = -1;  // an eventfd: stop() wakes the thread's poll
    std::atomic<bool> stopping_{false}, listening_{false};
    std::thread thread_;
};
