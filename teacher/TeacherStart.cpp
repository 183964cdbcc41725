/*
 * Puts every startup read into one question on the link, waits for its answer in a local event
 * loop, and turns it either into one refusal text or into a window that takes over the same link
 * and goes on using its connection.
 */
#include "teacher/TeacherStart.h"

#include "core/Waits.h"
#include "school/ClassView.h"
#include "school/TeacherRole.h"
#include "teacher/TeacherTexts.h"
#include "teacher/TeacherWindow.h"

#include <QEventLoop>

#include <cstdio>

namespace {

// An unset optional means that the read failed or was never reached; after a failed read, error
// holds what it said.
struct Opening {
    ConnectFailure failure = ConnectFailure::None;
    QString role;
    std::optional<bool> teacher;
    std::optional<QList<TeacherClass>> classes;
    QString error;
};

}  // namespace

std::unique_ptr<TeacherWindow> OpenTeacherWindow(QString *refusal)
{
    auto link = std::make_unique<TeacherLink>();
    TeacherLink *on = link.get();
    std::optional<Opening> opened;
    QEventLoop wait;
    QObject receiver;
    // At most the connect's 3 s; nothing is on the screen meanwhile.
    link->ask<Opening>(
        &receiver,
        [on](PgConnection &conn) {
            Opening o;
            o.failure = on->lastFailure();
            if (!conn.ok())
                return o;
            o.role = conn.exec("SELECT current_user").text(0, 0);
            o.teacher = IsTeacherRole(conn, &o.error);
            if (o.teacher.value_or(false))
                o.classes = ReadTeacherClasses(conn, &o.error);
            return o;
        },
        [&](Opening o) {
            opened = o;
            wait.quit();
        });
    // The answer arrives as a queued event on this thread, so quit() cannot come before exec(),
    // and the locals captured by reference live until it has run.
    wait.exec();

    QString text;
    // The order matters: after a failed connect teacher and classes are both unset, and classes
    // also stays unset for a role that is no teacher's.
    if (opened->failure != ConnectFailure::None)
        text = ConnectFailureReason(opened->failure);
    else if (!opened->teacher)
        text = QStringLiteral("学校のサーバーで 先生のロールかどうかを 確かめられませんでした（%1）。").arg(opened->error);
    else if (!*opened->teacher)
        text = NotATeacherText(opened->role);
    else if (!opened->classes)
        text = QStringLiteral("受け持ちのクラスを 読めませんでした（%1）。").arg(opened->error);
    if (!text.isEmpty()) {
        if (refusal)
            *refusal = text;
        // On the terminal or in the session's log too, before the box waits for its OK.
        std::fputs(QStringLiteral("morepo1: %1\n").arg(text).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        ShowMessage(nullptr, text, TeacherTitle);
        return nullptr;
    }
    auto window = std::make_unique<TeacherWindow>(std::move(link), opened->role, *opened->classes);
    window->show();
    return window;
}
