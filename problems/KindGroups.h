#pragma once
// Per-kind behaviour is chosen by the groups of kinds that share a layout.
#include <initializer_list>

inline bool IsOneOf(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}
