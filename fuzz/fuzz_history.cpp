// A history file under a registered player: the recount at start and the
// record pages read it; tallies stay consistent whatever the records say.
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "fuzz/FuzzFolder.h"

#include <QList>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Setup();
    Fuzz::ResetState();
    PlayerRecord player;
    player.Name = QStringLiteral("たろう      ");
    std::array<PlayerRecord, 6> players{};
    players[1] = player;
    Fuzz::Write(Fuzz::ProgramDir() + QStringLiteral("/Player1.dat"), EncodePlayerTable(players, 1));
    Fuzz::Write(Fuzz::ProgramDir() + QStringLiteral("/Kiroku10.dat"), Fuzz::Bytes(data, size));
    LoadData();
    const PlayerRecord &p = App().Players[1];
    if (App().PlayerCount != 1 || p.Laps < 0 || p.TestsPassed < 0 || p.PracticePassed < 0
        || p.TestsPassed > p.TestsTaken || p.PracticePassed > p.PracticeTaken)
        std::abort();
    const qsizetype whole = qsizetype(size) / HistoryRecordLength;
    QList<HistoryRecord> page;
    ReadHistoryPage(1, 0, 10, &page);
    if (page.size() > qMin<qsizetype>(10, whole))
        std::abort();
    ReadHistoryPage(1, qMax<qsizetype>(0, whole - 3), 10, &page);
    if (ReadHistory(1).size() > whole)
        std::abort();
    return 0;
}
