/*
 * Turns a player's stored sets into CSV bytes. HistoryCsvStart gives the opening bytes and
 * HistoryCsvRow one line for each set, both through AppendRow, which passes each field to
 * CsvField. HistoryCsv joins them in memory, while ExportHistoryCsv streams the same pieces to a
 * file as the history is read. The start must come before any row, and both paths trim the name
 * once before the rows.
 */
#include "records/HistoryCsv.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Tallies.h"
#include "core/TextCodec.h"
#include "core/WholeFile.h"
#include "records/RecordTexts.h"

#include <QStringList>
#include <algorithm>

namespace {

// The eleven headings stand in the order in which HistoryCsvRow lists its fields; a column added
// or moved in one must be changed in the other too.
const QStringList Header = {QStringLiteral("名前"),     QStringLiteral("日時"),     QStringLiteral("モード"),
                            QStringLiteral("種類の番号"), QStringLiteral("種類"),     QStringLiteral("問題数"),
                            QStringLiteral("答えた数"),   QStringLiteral("正解数"),   QStringLiteral("点数"),
                            QStringLiteral("秒数"),       QStringLiteral("合格")};

void AppendRow(QString &out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        out += CsvField(fields[i]);
    }
    out += QLatin1String("\r\n");
}

}  // namespace

QString CsvField(const QString &text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair goes on, or the outer pair would be doubled
    // as well: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray HistoryCsvStart()
{
    QString text;
    AppendRow(text, Header);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray HistoryCsvRow(const QString &child, const HistoryRecord &r)
{
    QString text;
    AppendRow(text, {child, StampText(r.Stamp), ModeText(r.Mode), QString::number(r.Kind), RecordTitle(r),
                     QString::number(r.ProblemCount), QString::number(r.Answered), QString::number(r.Correct),
                     QString::number(RecordScore(r)), QString::number(r.Seconds),
                     r.Passed ? QStringLiteral("○") : QStringLiteral("×")});
    return text.toUtf8();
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
