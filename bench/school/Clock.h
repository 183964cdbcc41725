#pragma once
// One clock for every process of the bench and the server: the wall clock in
// microseconds, so a PC's append, the server's commit and the view's read compare.
#include <cstdint>
#include <ctime>

inline int64_t NowMicros()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return int64_t(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}
