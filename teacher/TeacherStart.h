#pragma once
// The start of morepo1 --teacher: connects as the service's role on the
// teacher's link (off the window's thread), refuses any role that is not a
// teacher's with one message, and opens the window on the teacher's classes.
#include <QString>

#include <functional>
#include <memory>

class TeacherWindow;

// The window, shown; none (the message told) when the server cannot be reached
// or the role is not a teacher's. `refusal` gets the message too.
std::unique_ptr<TeacherWindow> OpenTeacherWindow(QString *refusal = nullptr);
