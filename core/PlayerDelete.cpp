#include "core/PlayerDelete.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/PlayersFile.h"
#include "core/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <cstdio>

namespace {

bool WriteDeleteJournal(const std::array<PlayerRecord, 6> &players, int count)
{
    return WriteWholeFile(DeleteJournalName(), EncodePlayerTable(players, count));
}

// One rename puts the journal in place of the players file.
bool CommitDeleteJournal()
{
    // The history moves reach the disk before the table that counts on them;
    // rename() replaces the players file in one step, QFile::rename would not.
    SyncFolderOf(DeleteJournalName());
    if (std::rename(QFile::encodeName(DeleteJournalName()).constData(),
                    QFile::encodeName(DataFileName("Player1.dat")).constData())
        != 0)
        return false;
    SyncFolderOf(DeleteJournalName());
    return true;
}

void DropDeleteJournal()
{
    QFile::remove(DeleteJournalName());
}

// The moves made so far, undone last first when a later step fails.
class FileMoves {
public:
    bool Move(const QString &from, const QString &to)
    {
        if (!QFile::exists(from))
            return true;
        if (!MoveHistoryFile(from, to))
            return false;
        done_.append({from, to});
        return true;
    }
    void Undo()
    {
        for (qsizetype i = done_.size() - 1; i >= 0; --i)
            MoveHistoryFile(done_[i].second, done_[i].first);
        done_.clear();
    }

private:
    QList<QPair<QString, QString>> done_;
};

// The renumbering: each history from `first` to `last` takes the number
// before its own, in that order, so one number is free at any moment.
bool MoveHistoriesDown(int first, int last, FileMoves &moves)
{
    for (int i = first; i <= last; ++i)
        if (!moves.Move(HistoryFileName(i), HistoryFileName(i - 1)))
            return false;
    return true;
}

}  // namespace

QString DeleteJournalName()
{
    return DataFileName("Player1.dat.new");
}

QString HistoryAsideName(int place)
{
    return HistoryFileName(place) + QStringLiteral(".del");
}

DeleteOutcome DeletePlayerFiles(std::array<PlayerRecord, 6> *players, int *count, int place)
{
    const int before = *count;
    switch (PrepareNamesChange()) {
    case PlayersSave::Failed:
        return DeleteOutcome::PlayersFailed;  // keep the names that are still in the file
    case PlayersSave::ChangedOnDisk:
        return DeleteOutcome::PlayersChanged;
    case PlayersSave::Saved:
        break;
    }
    // The deleted history is first set aside, and removed only once the new
    // numbering and the players file stand. An aside left by an earlier delete
    // would tell a start that finishes this one the wrong place.
    for (int p = 1; p <= 5; ++p)
        if (QFile::exists(HistoryAsideName(p)) && !QFile::remove(HistoryAsideName(p)))
            return DeleteOutcome::HistoryFailed;
    // With every file from the deleted place on there, one number is free at
    // any moment of the moves: a start after a crash sees how far they came.
    for (int i = place; i <= before; ++i) {
        bool created = false;
        if (!CreateHistoryFile(HistoryFileName(i), &created))
            return DeleteOutcome::HistoryFailed;
    }

    std::array<PlayerRecord, 6> after = *players;
    for (int i = place + 1; i <= before; ++i)
        after[i - 1] = after[i];
    after[before] = PlayerRecord{};
    if (!WriteDeleteJournal(after, before - 1))
        return DeleteOutcome::PlayersFailed;

    FileMoves moves;
    if (!moves.Move(HistoryFileName(place), HistoryAsideName(place)) || !MoveHistoriesDown(place + 1, before, moves)) {
        moves.Undo();
        DropDeleteJournal();
        return DeleteOutcome::HistoryFailed;
    }
    if (!CommitDeleteJournal()) {
        moves.Undo();
        DropDeleteJournal();
        return DeleteOutcome::PlayersFailed;
    }
    *players = after;
    *count = before - 1;
    RememberPlayersFile(EncodePlayerTable(after, before - 1));
    QFile::remove(HistoryAsideName(place));
    return DeleteOutcome::Done;
}

bool FinishInterruptedDelete()
{
    if (!QFile::exists(DeleteJournalName()))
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
    if (!ReadRecords(DeleteJournalName(), PlayerRecordLength, 5, &table))
        return false;
    const int count = int(table.size()) + 1;  // players before the delete
    // Every history from the deleted place on existed when the moves began, so
    // the one free number tells how far they came.
    int free = place;
    while (free <= count && QFile::exists(HistoryFileName(free)))
        ++free;
    FileMoves moves;  // kept where they came: the journal counts on them
    if (!MoveHistoriesDown(free + 1, count, moves))
        return false;
    if (!CommitDeleteJournal())
        return false;
    QFile::remove(HistoryAsideName(place));
    return true;
}

void TidyAsideHistories(int count)
{
    for (int p = 1; p <= 5; ++p) {
        const QString aside = HistoryAsideName(p);
        if (!QFileInfo(aside).isFile())
            continue;
        // A delete that stood left the place to the next player, or to nobody.
        if (p > count || QFileInfo::exists(HistoryFileName(p)))
            QFile::remove(aside);
        else
            MoveHistoryFile(aside, HistoryFileName(p));
    }
}
