#pragma once
// School mode in the running program: on when the connection service
// "morepo1" is found, beside the home mode, which stays as it is otherwise.
// The window thread only appends to the outbox and reads the kept roster; the
// link's thread does every server call.
#include "school/SchoolRoster.h"
#include "school/SchoolSet.h"

#include <functional>

class Outbox;

// Looks for the service (local files only) and, when found, loads the kept
// roster and starts the link, which sends what the outbox holds from before.
// `tell` shows a teacher's message; it is called on the window thread.
void StartSchoolMode(std::function<void(const QString &)> tell);
// Ends the link at the program's end; a send in flight finishes first.
void StopSchoolMode();
bool SchoolModeOn();

// The names and settings last read from the server (or kept from before).
SchoolRoster KeptRoster();

// The pupil at the PC now (0: none, the home mode's players are used).
int CurrentPupil();
void SetCurrentPupil(int pupil);

// Appends a finished set to the outbox and wakes the sender; true once it is
// in the outbox, where it counts as stored.
bool StoreSchoolSet(const SchoolSet &set, std::function<void()> onSyncFailure);
// A new set's identity and the PC's name.
QString NewSetUuid();
QString ThisPcName();
