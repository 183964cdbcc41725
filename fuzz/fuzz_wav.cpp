// The WAVE header reader: any bytes give a length or -1, without a hang.
#include "core/WavInfo.h"
#include "fuzz/FuzzFolder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Setup();
    const QString path = Fuzz::ProgramDir() + QStringLiteral("/sound.wav");
    Fuzz::Write(path, Fuzz::Bytes(data, size));
    if (WavDurationMs(path) < -1)
        std::abort();
    return 0;
}
