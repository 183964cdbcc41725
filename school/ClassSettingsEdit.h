#pragma once
// A class's settings as a teacher reads and writes them; every PC uses them
// from its next set. The settings screen's ranges are checked here before
// anything is sent, and again by the server's CHECKs. Blocks.
#include "school/SchoolRoster.h"
#include "school/TeacherEdit.h"

#include <optional>

// The class's settings; none when refused or not the teacher's class.
std::optional<ClassSettings> ReadClassSettings(PgConnection &conn, int classId, QString *error = nullptr);
// Why the settings cannot be stored (a value outside its range, an order that
// is not each kind once), or empty when they can.
QString ClassSettingsRefusal(const ClassSettings &settings);
TeacherEdit WriteClassSettings(PgConnection &conn, int classId, const ClassSettings &settings);
