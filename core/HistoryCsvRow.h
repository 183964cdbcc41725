#pragma once
// A stored set as a row of the spreadsheet file (the home CSV, and a class's
// CSV on the school's server): the words of its mode and time, and the CSV
// of RFC 4180 (fields with a comma, quote or line break quoted, CR LF).
#include "core/Records.h"

#include <QDate>
#include <QString>
#include <QStringList>

// "しけん", "れんしゅう", or "？" for a mode no set has.
QString ModeText(StudyMode mode);
// The time of a stamp "yyyymmdd hhmmss": its date and the seconds since that
// midnight. False, and nothing set, when the stamp holds no such time.
bool ReadStamp(const QString &stamp, QDate *date, int *secondsOfDay);
// "2026-06-01 09:30:15": ISO 8601's order with a space for the "T", which
// spreadsheet programs read as a date and time (the computer's local time as
// stored); a stamp that holds no time is given as it is, without its padding.
QString StampText(const QString &stamp);

// The field as CSV holds it: quoted, inner quotes doubled, when it must be.
QString CsvField(const QString &text);
// The fields as one line, CR LF at its end.
QString CsvLine(const QStringList &fields);
// The home CSV's header and a set's fields under it; `kindTitle` is the
// records pages' title of the set's kind.
QStringList HistoryCsvHeader();
QStringList HistoryCsvFields(const QString &child, const HistoryRecord &record, const QString &kindTitle);
