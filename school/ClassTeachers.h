#pragma once
// Which teacher's role teaches which class (morepo1.class_teachers): the
// database owner assigns them (--school-teacher ROLE CLASS). Blocks.
#include "school/TeacherEdit.h"

// Assigns an existing member of morepo1_teacher to the class of that name;
// assigning again changes nothing.
TeacherEdit AssignTeacher(PgConnection &conn, const QString &role, const QString &className);
