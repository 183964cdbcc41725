#pragma once
// A school's year of records: 25 classes of 40 pupils and their sets, each
// with its ten problems, generated in the server; then the teacher's two
// views opened and timed.
#include "school/Pg.h"

#include <QList>
#include <QString>

// A class of `pupils` names with the default settings; its id, or 0.
int MakeClass(PgConnection &owner, const QString &name, int pupils, QList<int> *pupilIds, QString *error);

// Makes the classes missing up to `classes` and gives every pupil
// `setsPerPupil` sets on the school days before today, printing its progress.
bool FillYear(PgConnection &owner, int classes, int setsPerPupil, QString *error);

// Opens the class view and children's views of `classId` through the
// teacher's own functions as `teacher`, timed, and prints median and worst.
void TimeViews(PgConnection &teacher, PgConnection &owner, int classId);
