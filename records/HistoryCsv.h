#pragma once
// One child's stored sets as a spreadsheet file: CSV as RFC 4180 writes it
// (fields with a comma, quote or line break quoted, lines ended by CR LF), in
// UTF-8 with a byte-order mark so that a Japanese spreadsheet program reads it
// as UTF-8, a header row in Japanese and one row per stored set, in the
// history's order.
#include "core/HistoryCsvRow.h"
#include "core/Records.h"

#include <QByteArray>
#include <QList>
#include <QString>

QByteArray HistoryCsv(const QString &name, const QList<HistoryRecord> &history);
// The same a row at a time: the byte-order mark and the header, then each set's row.
QByteArray HistoryCsvStart();
QByteArray HistoryCsvRow(const QString &trimmedName, const HistoryRecord &record);

enum class CsvExport { Written, HistoryUnreadable, NotWritten };
// Reads the history of the player at `playerIndex` (writing nothing there) and
// writes its CSV to `path` whole, through a temporary file, so a failed write
// leaves whatever the file held before; a piece at a time, so the memory it
// takes does not grow with the history.
CsvExport ExportHistoryCsv(int playerIndex, const QString &name, const QString &path);
