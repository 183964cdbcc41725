#pragma once
// What a stored set says in words, shared by the record pages, the progress
// view and the CSV export: its mode, its title and its date and time.
#include "core/Records.h"

#include <QDate>
#include <QString>

// "02:05": minutes and seconds as the record pages show a set's time; below 0 is 0.
QString MinutesSeconds(int seconds);
// "しけん", "れんしゅう", or "？" for a mode no set has.
QString ModeText(StudyMode mode);
// The kind's title without the list's padding.
QString KindName(int kind);
// The title of a record's kind; "（こわれた きろく）" for a record the recount
// skips as damaged.
QString RecordTitle(const HistoryRecord &record);

// The time of a stamp "yyyymmdd hhmmss": its date and the seconds since that
// midnight. False, and nothing set, when the stamp holds no such time.
bool ReadStamp(const QString &stamp, QDate *date, int *secondsOfDay);
// "2026-06-01 09:30:15": ISO 8601's order with a space for the "T", which
// spreadsheet programs read as a date and time (the computer's local time as
// stored); a stamp that holds no time is given as it is, without its padding.
QString StampText(const QString &stamp);
