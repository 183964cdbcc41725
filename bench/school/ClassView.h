#pragma once
// What the teacher's window reads from the server: the class on view, one row
// a pupil, and one child's progress and wrong answers. The bench reads them
// here only, the way the window does.
#include "school/Pg.h"

#include <QList>
#include <QString>
#include <optional>

struct ClassViewRow {
    int pupil = 0;
    QString name;
    int setsToday = 0;
    int kind = 0;   // of the last set, 0 for none
    int score = 0;  // of the last set
    int place = 0;  // on the island
    bool stuck = false;
};

std::optional<QList<ClassViewRow>> ReadClassView(PgConnection &conn, int classId, QString *error = nullptr);

struct ChildView {
    int sets = 0;           // points of the progress chart
    int wrongProblems = 0;  // rows of the wrong answers, newest first
};
std::optional<ChildView> ReadChildView(PgConnection &conn, int pupil, QString *error = nullptr);
