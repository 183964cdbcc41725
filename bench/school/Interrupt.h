#pragma once
// Ctrl+C or a stop: the bench ends its step and stops its server, rather than
// leaving a cluster running in a temporary folder.
#include <csignal>

inline volatile std::sig_atomic_t &InterruptFlag()
{
    static volatile std::sig_atomic_t flag = 0;
    return flag;
}

inline void CatchInterrupts()
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { InterruptFlag() = 1; });
}

inline bool Interrupted()
{
    return InterruptFlag() != 0;
}
