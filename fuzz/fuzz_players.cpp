// The players file: whatever its bytes, the start reads at most five players,
// never more than the file holds whole records for, and each one can be
// written back as a 28-byte record.
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "fuzz/FuzzFolder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Setup();
    Fuzz::ResetState();
    Fuzz::Write(Fuzz::ProgramDir() + QStringLiteral("/Player1.dat"), Fuzz::Bytes(data, size));
    LoadData();
    const AppState &app = App();
    if (app.PlayerCount < 0 || app.PlayerCount > 5 || app.PlayerCount > qsizetype(size) / PlayerRecordLength)
        std::abort();
    for (int i = 1; i <= app.PlayerCount; ++i)
        if (EncodePlayer(app.Players[i]).size() != PlayerRecordLength)
            std::abort();
    return 0;
}
