/*
 * Turns seconds, kinds and records into display words; RecordTitle checks the record first, so a
 * damaged one never reaches the kind lookup in KindName.
 */
#include "records/RecordTexts.h"

#include "core/Tallies.h"
#include "study/Kinds.h"

QString MinutesSeconds(int seconds)
{
    seconds = qMax(0, seconds);
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString KindName(int kind)
{
    return QString::fromUtf16(Traits(kind).title);
}

QString RecordTitle(const HistoryRecord &record)
{
    return IsValidHistory(record) ? KindName(record.Kind) : QStringLiteral("（こわれた きろく）");
}
