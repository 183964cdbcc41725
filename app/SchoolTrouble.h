#pragma once
// What school mode has to say of its server (a wrong password, a server out
// of reach) is for the teacher: told at once over the menu or the settings
// screen, and otherwise kept for the next menu, never over a child's set.
#include <QString>

void TellSchoolTrouble(const QString &text);
