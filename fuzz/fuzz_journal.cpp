// The journal of a cut-off delete, finished at start. The first byte says
// which history files lie in the folder, the second which set-aside ones, the
// third whether the players file is there; the rest is the journal. Whatever
// they say, the finish never loses or doubles a history that was not set aside.
#include "core/DataFiles.h"
#include "core/PlayerDelete.h"
#include "fuzz/FuzzFolder.h"

#include <QMap>
#include <cstdlib>

namespace {

QByteArray Marked(int marker)
{
    HistoryRecord h;
    h.Mode = StudyMode::Test;
    h.Kind = 1;
    h.Seconds = qint16(marker);
    return EncodeHistory(h);
}

int MarkerOf(const QString &path)
{
    QByteArray bytes;
    if (ReadWholeFile(path, &bytes) != FileRead::Read)
        return -1;
    return DecodeHistory(bytes).Seconds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Setup();
    Fuzz::ResetState();
    const QString dir = Fuzz::ProgramDir() + QLatin1Char('/');
    for (const QString &name : Fuzz::Files())
        Fuzz::Remove(dir + name);
    if (size < 3)
        return 0;
    for (int p = 1; p <= 5; ++p) {
        if (data[0] & (1 << (p - 1)))
            Fuzz::Write(HistoryFileName(p), Marked(1000 + p));
        if (data[1] & (1 << (p - 1)))
            Fuzz::Write(HistoryAsideName(p), Marked(2000 + p));
    }
    if (data[2] & 1)
        Fuzz::Write(DataFileName("Player1.dat"), QByteArray(28, 'x'));
    Fuzz::Write(DataFileName("Player1.dat.new"), Fuzz::Bytes(data + 3, size - 3));

    FinishInterruptedDelete();

    QMap<int, int> seen;  // marker -> how many files hold it
    for (const QString &name : Fuzz::Files())
        if (name.startsWith(QStringLiteral("Kiroku")))
            ++seen[MarkerOf(dir + name)];
    for (int p = 1; p <= 5; ++p)
        if ((data[0] & (1 << (p - 1))) && seen.value(1000 + p) != 1)
            std::abort();
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (it.value() > 1)
            std::abort();
    return 0;
}
