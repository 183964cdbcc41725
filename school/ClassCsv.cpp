/*
 * Streams one class's sets from a server cursor into a CSV file, so memory holds one batch of rows
 * rather than the whole result. Read failures and write failures are kept apart: the first carry
 * the server's error text, the second a message naming the path. The file is committed only after
 * both sides succeeded.
 */
#include "school/ClassCsv.h"

#include "core/HistoryCsvRow.h"
#include "core/WholeFile.h"
#include "school/ServerHistory.h"

namespace {

// Rows fetched at a time: a year's sets of a class never sit in memory at once.
constexpr int RowsAtATime = 5000;

}  // namespace

bool ExportClassSetsCsv(PgConnection &conn, int classId, const QString &path,
                        const std::function<QString(const HistoryRecord &)> &kindTitle, QString *error)
{
    WholeFileWriter csv(path, NewFile::AsUmask);
    // The three leading bytes are the UTF-8 byte order mark, by which spreadsheet programs
    // recognise the Japanese text's encoding.
    bool written = csv.Append(QByteArray("\xEF\xBB\xBF")
                              + CsvLine(QStringList{QStringLiteral("クラス")} + HistoryCsvHeader()).toUtf8());
    PgResult failure;
    const bool read = InTransaction(conn, &failure, [&] {
        // The cursor lives only as long as its transaction. Columns 0 and 1 are the class and
        // pupil names, so the history columns start at 2.
        const PgResult declared = conn.exec(
            "DECLARE class_sets NO SCROLL CURSOR FOR "
            "SELECT c.name, p.name, " MOREPO_HISTORY_COLUMNS " "
            "FROM morepo1.sets s JOIN morepo1.pupils p ON p.id = s.pupil_id JOIN morepo1.classes c ON c.id = p.class_id "
            "WHERE p.class_id = $1 ORDER BY p.name, p.id, s.pc_stamp, s.uuid",
            {classId});
        if (!declared.ok()) {
            failure = declared;
            return false;
        }
        const QByteArray fetch = "FETCH FORWARD " + QByteArray::number(RowsAtATime) + " FROM class_sets";
        for (;;) {
            const PgResult step = conn.exec(fetch.constData());
            if (!step.ok()) {
                failure = step;
                return false;
            }
            QString piece;
            for (int r = 0; r < step.rows(); ++r) {
                const HistoryRecord h = HistoryOfRow(step, r, 2);
                piece += CsvLine(QStringList{step.text(r, 0)} + HistoryCsvFields(step.text(r, 1), h, kindTitle(h)));
            }
            written = written && csv.Append(piece.toUtf8());
            // A short batch is the last; exactly 5000 sets take a second, empty fetch.
            if (step.rows() < RowsAtATime)
                return true;
        }
    });
    if (!read) {
        if (error)
            *error = failure.error();
        return false;
    }
    if (!(written && csv.Commit())) {
        if (error)
            *error = QStringLiteral("%1 に書けませんでした。").arg(path);
        return false;
    }
    return true;
}
