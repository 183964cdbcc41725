#pragma once
// The school server's commands of the administrator, run without a window:
// --school-setup and --school-roster FILE.csv (as the database owner).
#include <QString>

// 0 done, 1 the server could not be reached or refused, 2 a refused roster file.
int RunSchoolSetup(QString *out, QString *err);
int RunSchoolRoster(const QString &file, QString *out, QString *err);
