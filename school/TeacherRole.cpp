#include "school/TeacherRole.h"

std::optional<bool> IsTeacherRole(PgConnection &conn, QString *error)
{
    // The group may be missing on a server not set up: then nobody is a teacher.
    const PgResult result = conn.exec(
        "SELECT CASE WHEN EXISTS (SELECT FROM pg_roles WHERE rolname = 'morepo1_teacher') "
        "THEN pg_has_role(current_user, 'morepo1_teacher', 'MEMBER') ELSE false END");
    if (!result.ok() || result.rows() != 1) {
        if (error)
            *error = result.error();
        return std::nullopt;
    }
    return result.flag(0, 0);
}

QString NotATeacherText(const QString &role)
{
    return QStringLiteral("ログイン「%1」は 先生のロール（morepo1_teacher）ではないので、先生の画面は開けません。"
                          "学校のサーバーの管理者に 先生のロールを作ってもらい、この PC のサービス設定"
                          "（pg_service.conf の [morepo1] の user）を そのロールにしてください。")
        .arg(role);
}
