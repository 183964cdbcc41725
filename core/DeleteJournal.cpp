#include "core/DeleteJournal.h"

#include "core/DataFiles.h"
#include "core/WholeFile.h"

#include <QFile>
#include <QList>
#include <cstdio>

namespace {

QString JournalName() { return DataFileName("Player1.dat.new"); }

}  // namespace

QString HistoryAsideName(int place)
{
    return HistoryFileName(place) + QStringLiteral(".del");
}

bool WriteDeleteJournal(const std::array<PlayerRecord, 6> &players, int count)
{
    return WriteWholeFile(JournalName(), EncodePlayerTable(players, count));
}

bool CommitDeleteJournal()
{
    // The history moves reach the disk before the table that counts on them;
    // rename() replaces the players file in one step, QFile::rename would not.
    SyncFolderOf(JournalName());
    if (std::rename(QFile::encodeName(JournalName()).constData(),
                    QFile::encodeName(DataFileName("Player1.dat")).constData())
        != 0)
        return false;
    SyncFolderOf(JournalName());
    return true;
}

void DropDeleteJournal()
{
    QFile::remove(JournalName());
}

bool FinishInterruptedDelete()
{
    if (!QFile::exists(JournalName()))
        return true;
    int place = 0;
    for (int p = 1; p <= 5 && place == 0; ++p)
        if (QFile::exists(HistoryAsideName(p)))
            place = p;
    if (place == 0) {  // cut off before any file moved: the delete never began
        DropDeleteJournal();
        return true;
    }
    QList<QByteArray> table;
    if (!ReadRecords(JournalName(), PlayerRecordLength, 5, &table))
        return false;
    const int count = int(table.size()) + 1;  // players before the delete
    // Every history from the deleted place on existed when the moves began, so
    // the one free number tells how far they came.
    int free = place;
    while (free <= count && QFile::exists(HistoryFileName(free)))
        ++free;
    for (int p = free + 1; p <= count; ++p)
        if (!MoveHistoryFile(HistoryFileName(p), HistoryFileName(p - 1)))
            return false;
    if (!CommitDeleteJournal())
        return false;
    QFile::remove(HistoryAsideName(place));
    return true;
}
