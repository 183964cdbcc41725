#pragma once
// The teacher's window's own words shared by its parts.
#include <QString>

// The title of the teacher's message boxes and windows.
inline const QString TeacherTitle = QStringLiteral("もれぽ１ 先生の画面");
