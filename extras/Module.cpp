// The entry of the extras module, looked up by name when it is loaded.
#include "extras/LinkedExtras.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const ExtrasTable *morepo1_extras()
{
    return LinkedExtras();
}
