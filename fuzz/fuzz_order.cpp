// The order of kinds: at most 25 entries are read from any bytes, and what was
// read can be encoded again.
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "fuzz/FuzzFolder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Setup();
    Fuzz::ResetState();
    Fuzz::Write(Fuzz::ProgramDir() + QStringLiteral("/Order1.dat"), Fuzz::Bytes(data, size));
    LoadData();
    for (int i = 1; i <= 25; ++i)
        if (EncodeOrder(App().KindOrder[i]).size() != OrderRecordLength)
            std::abort();
    return 0;
}
