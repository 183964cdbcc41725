#pragma once
// The system shutting down (SIGTERM, SIGHUP, SIGINT) ends the program as the
// menu's end does, so the players are saved rather than lost with the process.
// `end` runs for every signal and must itself end only once.
#include <functional>

void OnShutdownSignal(std::function<void()> end);
