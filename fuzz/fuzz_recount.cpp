// The recount at start over a history file of any bytes, under a registered
// player: the tallies stay consistent whatever the records say.
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "fuzz/FuzzFolder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Setup();
    Fuzz::ResetState();
    App().PlayerCount = 1;
    App().Players[1].Name = QStringLiteral("たろう      ");
    Fuzz::Write(HistoryFileName(1), Fuzz::Bytes(data, size));
    RecountPlayer(1);
    const PlayerRecord &p = App().Players[1];
    if (p.Laps < 0 || p.TestsPassed < 0 || p.PracticePassed < 0 || p.TestsPassed > p.TestsTaken
        || p.PracticePassed > p.PracticeTaken)
        std::abort();
    return 0;
}
