#pragma once
// The teacher's window's one thread to the school's server: it owns the
// teacher's connection, runs each question there in order and hands the
// answer back to the window's thread, queued. No server call runs on the
// window's thread.
#include "school/SchoolServer.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <memory>

class TeacherLink {
public:
    // `connect` opens a connection as the teacher (ConnectToSchool by default).
    explicit TeacherLink(std::function<SchoolConnection()> connect = {});
    ~TeacherLink();  // the question running ends first; later ones are dropped
    TeacherLink(const TeacherLink &) = delete;
    TeacherLink &operator=(const TeacherLink &) = delete;

    // Runs `work` on the link's thread with the connection (made again first
    // when it was lost; a read is tried once more on a fresh connection when the
    // connection broke under it); `done` gets its result on the window's thread,
    // not at all once the receiver is gone. A connection that cannot be made is
    // passed as it is, so `work` fails with the server's absence.
    template <typename Result>
    void ask(QObject *receiver, std::function<Result(PgConnection &)> work, std::function<void(Result)> done,
             bool readOnly = true)
    {
        QPointer<QObject> to(receiver);
        post([this, to, work = std::move(work), done = std::move(done), readOnly] {
            Result result = work(connection());
            if (readOnly && !conn_.ok())
                result = work(connection());
            // Posted to the application (the window's thread), which outlives any
            // receiver; whether the receiver is still there is asked on that thread.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [to, done, result] {
                if (to)
                    done(result);
            }, Qt::QueuedConnection);
        });
    }

    // The failure of the last connect on the link's thread (None when connected).
    // Read it only from inside `work`.
    ConnectFailure lastFailure() const { return failure_; }
    QString lastDetail() const { return detail_; }

private:
    void post(std::function<void()> job);
    PgConnection &connection();

    std::function<SchoolConnection()> connect_;
    PgConnection conn_;
    ConnectFailure failure_ = ConnectFailure::None;
    QString detail_;
    QThread thread_;
    std::unique_ptr<QObject> worker_;  // lives on thread_: the queue of questions
};
