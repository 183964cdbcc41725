#pragma once
// School mode in the running program: on when the connection service
// "morepo1" is found, beside the home mode, which stays as it is otherwise.
// The window thread only appends to the outbox and reads the kept roster; the
// link's thread does every server call.
#include "core/Records.h"
#include "school/SchoolRoster.h"
#include "school/SchoolSet.h"

#include <chrono>
#include <functional>

class Outbox;

// Looks for the service (local files only) and, when found, loads the kept
// roster and starts the link, which sends what the outbox holds from before.
// `tell` shows a teacher's message; it is called on the window thread.
void StartSchoolMode(std::function<void(const QString &)> tell);
// Ends the link at the program's end (a send in flight finishes first) and
// school mode with it. With a limit, false when a call to the server had not
// returned by then, and the mode is left as it was.
void StopSchoolMode();
bool StopSchoolMode(std::chrono::milliseconds limit);
bool SchoolModeOn();
// School mode on with this roster and no server at all: the preview's pictures.
void StartSchoolModeForPreview(const SchoolRoster &roster);

// The names and settings last read from the server (or kept from before).
SchoolRoster KeptRoster();

// The pupil at the PC now (0: none, the home mode's players are used).
int CurrentPupil();
void SetCurrentPupil(int pupil);

// What the class and name screens lead to: a set of problems, or the records.
enum class NamesFor { Study, Records };
NamesFor NamesWanted();
void SetNamesWanted(NamesFor road);
// The class whose names are on view (0: none chosen yet).
int CurrentClass();
// Chooses the class and puts its settings (time limit, pass mark, warning
// time, answer timing, order of kinds) in the program's state, in memory only.
void UseClass(int classId);

// The pupil's tallies as this PC knows them now, without waiting: the count
// the server last gave (nothing when never asked here) and the outbox's sets
// on top.
PlayerRecord KnownPupilTallies(int pupil);
// Asks the server for the pupil's sets in the background; its answer becomes
// what KnownPupilTallies starts from.
void RefreshPupilTallies(int pupil);

// For the teacher: how many finished sets have waited on this PC for the
// server more than a day; empty when none has.
QString OutboxWaitingText();

// Appends a finished set to the outbox and wakes the sender; true once it is
// in the outbox, where it counts as stored.
bool StoreSchoolSet(const SchoolSet &set, std::function<void()> onSyncFailure);
// A new set's identity and the PC's name.
QString NewSetUuid();
QString ThisPcName();
