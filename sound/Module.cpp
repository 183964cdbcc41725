// The entry of the sound module, looked up by name when it is loaded.
#include "sound/LinkedSound.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const SoundModuleTable *morepo1_sound()
{
    return LinkedSound();
}
