/*
 * Links a teacher's role to a class found by name. One query gathers the facts, the checks turn
 * the first unmet condition into a message saying how to fix it, and only then is the row
 * inserted.
 */
#include "school/ClassTeachers.h"

TeacherEdit AssignTeacher(PgConnection &conn, const QString &role, const QString &className)
{
    // Without a FROM clause this returns one row even when nothing matches; an unknown class gives
    // a NULL id.
    const PgResult found = conn.exec(
        "SELECT (SELECT id FROM morepo1.classes WHERE name = $2), "
        "EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = $1), "
        "EXISTS (SELECT FROM pg_catalog.pg_roles r WHERE r.rolname = $1 "
        "        AND pg_catalog.pg_has_role(r.oid, 'morepo1_teacher', 'USAGE'))",
        {role, className});
    if (!found.ok())
        return TeacherEdit{false, TeacherEditText(found)};
    if (found.isNull(0, 0))
        return TeacherEdit{false, QStringLiteral("クラス「%1」は ありません（--school-roster で加えてください）。")
                                      .arg(className)};
    if (!found.flag(0, 1))
        return TeacherEdit{false, QStringLiteral("ロール %1 は ありません（CREATE ROLE %1 LOGIN IN ROLE "
                                                 "morepo1_teacher で作ってください）。")
                                      .arg(role)};
    // A missing role also fails this test, so its existence is checked first.
    if (!found.flag(0, 2))
        return TeacherEdit{false, QStringLiteral("ロール %1 は morepo1_teacher に入っていません（GRANT "
                                                 "morepo1_teacher TO %1 としてください）。")
                                      .arg(role)};
    // An existing assignment inserts nothing yet still counts as success.
    const PgResult assigned = conn.exec(
        "INSERT INTO morepo1.class_teachers (class_id, teacher) VALUES ($1, $2) ON CONFLICT DO NOTHING",
        {found.number(0, 0), role});
    if (!assigned.ok())
        return TeacherEdit{false, TeacherEditText(assigned)};
    return TeacherEdit{true, {}};
}
