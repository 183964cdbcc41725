// The places file's bytes: at most 25 whole records, each decoded.
#include "core/DataFiles.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzRecords.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file = Fuzz::Bytes(data, size);
    const QList<QByteArray> records = WholeRecords(file, PlaceRecordLength, 25);
    for (const QByteArray &bytes : records)
        if (EncodePlace(DecodePlace(bytes)) != bytes)  // every field is kept as read
            std::abort();
    return 0;
}
