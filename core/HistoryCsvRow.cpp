/*
 * Turns a stored set into the texts of one spreadsheet row, and joins texts into CSV lines.
 * HistoryCsvFields gathers the columns raw, its time passing through StampText and ReadStamp.
 * CsvLine does the quoting, field by field, so a field quoted beforehand would come out quoted
 * twice.
 */
#include "core/HistoryCsvRow.h"

#include "core/Tallies.h"
#include "core/TextCodec.h"

#include <algorithm>

namespace {

// The number written in `count` digits at `from`, or -1 when one is no digit.
int Digits(const QString &text, int from, int count)
{
    // The caller must make sure the text reaches `from + count`; no length is checked here.
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        // Only ASCII digits count; a full-width digit gives -1 too.
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

}  // namespace

QString ModeText(StudyMode mode)
{
    return mode == StudyMode::Test       ? QStringLiteral("しけん")
           : mode == StudyMode::Practice ? QStringLiteral("れんしゅう")
                                         : QStringLiteral("？");
}

bool ReadStamp(const QString &stamp, QDate *date, int *secondsOfDay)
{
    // Tested first, so that every index up to 14 below exists. Anything after the fifteenth
    // character is ignored, which lets a padded stamp through.
    if (stamp.size() < 15 || stamp[8] != QLatin1Char(' '))
        return false;
    const QDate day(Digits(stamp, 0, 4), Digits(stamp, 4, 2), Digits(stamp, 6, 2));
    const int hours = Digits(stamp, 9, 2), minutes = Digits(stamp, 11, 2), seconds = Digits(stamp, 13, 2);
    if (!day.isValid() || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return false;
    *date = day;
    *secondsOfDay = (hours * 60 + minutes) * 60 + seconds;
    return true;
}

QString StampText(const QString &stamp)
{
    QDate date;
    int seconds = 0;
    if (!ReadStamp(stamp, &date, &seconds))
        return TrimSpaces(stamp);
    // 34215 seconds give 9, 570 % 60 = 30 and 15, padded to "09:30:15".
    return QStringLiteral("%1 %2:%3:%4")
        .arg(date.toString(Qt::ISODate))
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString CsvField(const QString &text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    // Doubled before the outer quotes go on, or those would be doubled too: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList &fields)
{
    QString out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // An empty list still gives a bare CR LF.
        if (i > 0)
            out += QLatin1Char(',');
        out += CsvField(fields[i]);
    }
    return out + QLatin1String("\r\n");
}

QStringList HistoryCsvHeader()
{
    return {QStringLiteral("名前"),     QStringLiteral("日時"),   QStringLiteral("モード"), QStringLiteral("種類の番号"),
            QStringLiteral("種類"),     QStringLiteral("問題数"), QStringLiteral("答えた数"), QStringLiteral("正解数"),
            QStringLiteral("点数"),     QStringLiteral("秒数"),   QStringLiteral("合格")};
}

QStringList HistoryCsvFields(const QString &child, const HistoryRecord &r, const QString &kindTitle)
{
    // The order must match HistoryCsvHeader, column for column; nothing checks it.
    return {child, StampText(r.Stamp), ModeText(r.Mode), QString::number(r.Kind), kindTitle,
            QString::number(r.ProblemCount), QString::number(r.Answered), QString::number(r.Correct),
            QString::number(RecordScore(r)), QString::number(r.Seconds),
            r.Passed ? QStringLiteral("○") : QStringLiteral("×")};
}
