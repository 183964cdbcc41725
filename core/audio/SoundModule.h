#pragma once
// The sound output's stream lives in a module of its own (Qt Multimedia and the
// sound server's client libraries), loaded on the sound thread when the output
// is set up, so neither a start nor the menu loads them. The tests and tools
// link the same worker in (UseSoundModule).
#include "core/ProgramModule.h"

class SoundWorker;

constexpr int SoundModuleVersion = 1;

struct SoundModuleTable {
    ModuleHeader header;
    SoundWorker *(*makeWorker)();
};

// A worker of the real stream; without the module, one that plays silence for
// each clip's length (and the reason goes to the error output, once).
SoundWorker *MakeSoundWorker();
// Null: a build without the stream, every clip silent for its length.
void UseSoundModule(const SoundModuleTable *table);
