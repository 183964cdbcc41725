#pragma once
// The sound module's table built from the worker linked into this binary: the
// module hands it out, and the tests and tools hand it to UseSoundModule.
#include "core/audio/SoundModule.h"

const SoundModuleTable *LinkedSound();
