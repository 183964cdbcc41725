#pragma once
// The school server's commands of the administrator, run without a window:
// --school-setup, --school-roster FILE.csv and --school-teacher ROLE CLASS
// (as the database owner).
#include <QString>

// 0 done, 1 the server could not be reached or refused, 2 a refused roster file.
int RunSchoolSetup(QString *out, QString *err);
int RunSchoolRoster(const QString &file, QString *out, QString *err);
int RunSchoolTeacher(const QString &role, const QString &className, QString *out, QString *err);
