#include "records/HistoryCsv.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/TextCodec.h"
#include "core/WholeFile.h"
#include "records/RecordTexts.h"

QByteArray HistoryCsvStart()
{
    return QByteArray("\xEF\xBB\xBF") + CsvLine(HistoryCsvHeader()).toUtf8();
}

QByteArray HistoryCsvRow(const QString &child, const HistoryRecord &r)
{
    return CsvLine(HistoryCsvFields(child, r, RecordTitle(r))).toUtf8();
}

QByteArray HistoryCsv(const QString &name, const QList<HistoryRecord> &history)
{
    QByteArray bytes = HistoryCsvStart();
    const QString child = TrimSpaces(name);
    for (const HistoryRecord &r : history)
        bytes += HistoryCsvRow(child, r);
    return bytes;
}

CsvExport ExportHistoryCsv(int playerIndex, const QString &name, const QString &path)
{
    // Row by row into the temporary file: a history of any length takes no
    // more memory than a piece of it.
    WholeFileWriter csv(path, NewFile::AsUmask);
    bool written = csv.Append(HistoryCsvStart());
    const QString child = TrimSpaces(name);
    const FileRead read = ForEachHistoryRecord(playerIndex, [&](const HistoryRecord &r) {
        // After one failed append the remaining rows are skipped, though the history is still read
        // to its end, so an unreadable history is reported ahead of a failed write.
        written = written && csv.Append(HistoryCsvRow(child, r));
    });
    // This return comes before Commit, so a partly read history does not replace the file at the
    // path.
    if (read == FileRead::Unreadable)
        return CsvExport::HistoryUnreadable;  // the writer drops its temporary file
    return written && csv.Commit() ? CsvExport::Written : CsvExport::NotWritten;
}
