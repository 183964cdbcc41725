/*
 * Builds one constant table on the first call and returns its address each time, so callers share
 * it and must not free it.
 */
#include "sound/LinkedSound.h"

#include "sound/StreamSoundWorker.h"

const SoundModuleTable *LinkedSound()
{
    static const SoundModuleTable table{
        {SoundModuleVersion, int(sizeof(SoundModuleTable))},
        []() -> SoundWorker * { return new StreamSoundWorker; },
    };
    return &table;
}
