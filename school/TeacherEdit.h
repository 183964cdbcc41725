#pragma once
// What a teacher's change found on the server: done, or one Japanese
// sentence saying why nothing was changed.
#include "school/Pg.h"

#include <QString>

struct TeacherEdit {
    bool ok = false;
    QString error;
};

// The sentence for a failed statement: a name already in the class, a value
// out of range, no right to it, the server away.
QString TeacherEditText(const PgResult &failure);
