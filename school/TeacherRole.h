#pragma once
// Whether the connected login role may open the teacher's window: a member of
// morepo1_teacher. A PC's role is refused before any window opens. Blocks.
#include "school/Pg.h"

#include <QString>

#include <optional>

// True for a teacher's role, false for any other; none when the server could not be asked.
std::optional<bool> IsTeacherRole(PgConnection &conn, QString *error = nullptr);
// The one sentence a role that is not a teacher's gets.
QString NotATeacherText(const QString &role);
