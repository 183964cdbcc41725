#pragma once
// What a stored set says in words, shared by the record pages, the progress
// view and the CSV export: its title and time taken (its mode and date:
// core/HistoryCsvRow).
#include "core/HistoryCsvRow.h"
#include "core/Records.h"

#include <QString>

// "02:05": minutes and seconds as the record pages show a set's time; below 0 is 0.
QString MinutesSeconds(int seconds);
// The kind's title without the list's padding.
QString KindName(int kind);
// The title of a record's kind; "（こわれた きろく）" for a record the recount
// skips as damaged.
QString RecordTitle(const HistoryRecord &record);
