/*
 * Reads the registered players, finds the one asked for and has that player's history written out
 * as CSV, giving back 0 or 1 as the exit status. The folders go into the shared application state
 * first, because the file-name helpers called afterwards are handed no folder. The steps go from
 * the cheapest check to the export itself, and the output file is named to nothing before the last
 * one. Each failure sets one line in `err` and returns 1.
 */
#include "app/ExportCsvCommand.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/FileLocations.h"
#include "core/PlayerDelete.h"
#include "core/TextCodec.h"
#include "records/HistoryCsv.h"

#include <QFileInfo>

int RunExportCsvCommand(const QString &programDir, int player, const QString &outFile, QString *err)
{
    const QString program = QStringLiteral("morepo1");
    // The folders only: the records folder is not made and nothing is tidied.
    const ProgramFolders folders = FoldersFor(programDir);
    App().AppPath = folders.shipped;
    App().RecordsPath = folders.records;

    // A name's delete cut off leaves the numbers of the histories off by one
    // until the program's next start finishes it.
    if (QFileInfo::exists(DeleteJournalName())) {
        *err = QStringLiteral("%1: a deletion of a name was interrupted; start %1 once, then export again\n").arg(program);
        return 1;
    }
    QByteArray bytes;
    // Only Unreadable stops here. Another result goes on with whatever `bytes` holds, so a table
    // without records ends in the "no player" message below.
    const FileRead read = ReadWholeFile(DataFileName("Player1.dat"), &bytes);
    if (read == FileRead::Unreadable) {
        *err = QStringLiteral("%1: cannot read %2\n").arg(program, DataFileName("Player1.dat"));
        return 1;
    }
    const QList<QByteArray> players = SplitRecords(bytes, PlayerRecordLength, 5);
    // Players count from 1 and the list from 0: with 3 registered, player 3 is players[2] and 4 is
    // refused. The lower bound is the caller's: main comes here only with a number above 0.
    if (player > players.size()) {
        *err = QStringLiteral("%1: there is no player %2 (%3 registered in %4)\n")
                   .arg(program)
                   .arg(player)
                   .arg(players.size())
                   .arg(RecordsFolder());
        return 1;
    }
    const QString name = TrimSpaces(DecodePlayer(players[player - 1]).Name);
    switch (ExportHistoryCsv(player, name, outFile)) {
    case CsvExport::Written:
        return 0;
    case CsvExport::HistoryUnreadable:
        *err = QStringLiteral("%1: cannot read %2; nothing written\n").arg(program, HistoryFileName(player));
        return 1;
    case CsvExport::NotWritten:
        break;
    }
    *err = QStringLiteral("%1: cannot write %2; nothing written\n").arg(program, outFile);
    return 1;
}
