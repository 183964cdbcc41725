/*
 * Runs posted jobs one by one on a thread of its own, by queued calls to an object that lives
 * there; the connection is made inside the first job that needs it.
 */
#include "teacher/TeacherLink.h"

TeacherLink::TeacherLink(std::function<SchoolConnection()> connect)
    : connect_(connect ? std::move(connect) : [] { return ConnectToSchool(); }), worker_(std::make_unique<QObject>())
{
    thread_.setObjectName(QStringLiteral("teacher-link"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

TeacherLink::~TeacherLink()
{
    thread_.quit();
    thread_.wait();
    worker_.reset();  // its thread has ended: nothing runs on it any more
}

void TeacherLink::post(std::function<void()> job)
{
    QMetaObject::invokeMethod(worker_.get(), std::move(job), Qt::QueuedConnection);
}

PgConnection &TeacherLink::connection()
{
    // While conn_ is not ok, each call connects anew.
    if (!conn_.ok()) {
        SchoolConnection made = connect_();
        conn_ = made.conn;
        failure_ = made.failure;
        detail_ = made.detail;
    }
    return conn_;
}
