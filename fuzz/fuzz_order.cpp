// The order file's bytes: at most 25 whole records, each decoded and kept as read.
#include "core/DataFiles.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzRecords.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QByteArray &bytes : WholeRecords(Fuzz::Bytes(data, size), OrderRecordLength, 25))
        if (EncodeOrder(DecodeOrder(bytes)) != bytes)
            std::abort();
    return 0;
}
