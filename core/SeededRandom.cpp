/*
 * Draws each number from a generator owned by the object, so other users of random numbers cannot
 * disturb its sequence.
 */
#include "core/SeededRandom.h"

double SeededRandom::next()
{
    return generator_.generateDouble();
}
