// The places file of the island: at most 25 places are read from any bytes.
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Setup();
    Fuzz::ResetState();
    Fuzz::Write(Fuzz::ProgramDir() + QStringLiteral("/place1.dat"), Fuzz::Bytes(data, size));
    LoadData();
    return 0;
}
