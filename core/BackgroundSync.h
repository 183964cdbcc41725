#pragma once
// A record appended on a child's click is written at once, so a full disk or a
// folder that cannot be written is known there and then. Waiting for the disk
// itself (fdatasync: a tenth of a second and more on a slow disk) happens here,
// on a thread of its own and in the order handed over, so the next screen is
// not kept waiting for it. A sync that fails is told on the window thread.
#include <functional>

// Takes `fd` over: syncs its data and closes it, then runs `afterSynced` (when
// given) on the syncer's thread, as a new file's folder is synced. `onFailure`
// runs on the window thread, once, when the data could not be made durable.
void SyncInBackground(int fd, std::function<void()> afterSynced, std::function<void()> onFailure);

// Waits until every sync handed over has ended, then runs at once the failures
// not told yet, or drops them when nobody can be told. The program's end calls
// it, so no record is left waiting for the disk and no failure goes untold.
void WaitForBackgroundSyncs(bool tellFailures = true);

// The sync step (fdatasync); tests put a failing or a slow one here. Null
// restores fdatasync(2).
using SyncStep = int (*)(int fd);
void SetSyncStepForTests(SyncStep step);
