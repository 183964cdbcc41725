/*
 * Builds the record on the first call; later calls share it.
 */
#include "core/AppState.h"

AppState &App()
{
    static AppState state;
    return state;
}
