// The players file's bytes as the start reads them: at most five whole records,
// each decoded, and each written back as 28 bytes whatever its name held.
#include "core/DataFiles.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzRecords.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QByteArray &bytes : WholeRecords(Fuzz::Bytes(data, size), PlayerRecordLength, 5))
        if (EncodePlayer(DecodePlayer(bytes)).size() != PlayerRecordLength)
            std::abort();
    return 0;
}
