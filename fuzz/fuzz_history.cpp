// A history file's bytes: every whole record decoded and written back as 30 bytes.
#include "core/DataFiles.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzRecords.h"

#include <climits>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QByteArray &bytes : WholeRecords(Fuzz::Bytes(data, size), HistoryRecordLength, INT_MAX))
        if (EncodeHistory(DecodeHistory(bytes)).size() != HistoryRecordLength)
            std::abort();
    return 0;
}
