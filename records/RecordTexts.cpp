/*
 * Puts the parts of a stored set into display text. ReadStamp is the one parser of stamps here: it
 * cuts fixed positions out of the text with Digits, and StampText builds its wording on the
 * result, falling back to the trimmed original. RecordTitle checks the record before it lets
 * KindName look up the title.
 */
#include "records/RecordTexts.h"

#include "core/Tallies.h"
#include "core/TextCodec.h"
#include "study/Kinds.h"

namespace {

// The number written in `count` digits at `from`, or -1 when one is no digit.
int Digits(const QString &text, int from, int count)
{
    // The caller must make sure that the text reaches from + count, as nothing here checks its
    // length.
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

}  // namespace

QString MinutesSeconds(int seconds)
{
    seconds = qMax(0, seconds);
    // Two digits are a minimum, not a limit: 6000 seconds give "100:00".
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString ModeText(StudyMode mode)
{
    return mode == StudyMode::Test       ? QStringLiteral("しけん")
           : mode == StudyMode::Practice ? QStringLiteral("れんしゅう")
                                         : QStringLiteral("？");
}

QString KindName(int kind)
{
    return QString::fromUtf16(Traits(kind).title);
}

QString RecordTitle(const HistoryRecord &record)
{
    return IsValidHistory(record) ? KindName(record.Kind) : QStringLiteral("（こわれた きろく）");
}

bool ReadStamp(const QString &stamp, QDate *date, int *secondsOfDay)
{
    // The last digit read is at index 14, so 15 characters are enough; anything after them is
    // ignored.
    if (stamp.size() < 15 || stamp[8] != QLatin1Char(' '))
        return false;
    const QDate day(Digits(stamp, 0, 4), Digits(stamp, 4, 2), Digits(stamp, 6, 2));
    const int hours = Digits(stamp, 9, 2), minutes = Digits(stamp, 11, 2), seconds = Digits(stamp, 13, 2);
    // Digits gives -1 for a part that is not a number, which the lower bounds on the time catch.
    // Both outputs are set only after every check has passed.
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
    // 34215 seconds split into 34215 / 3600 = 9 hours, 570 % 60 = 30 minutes and 15 seconds, shown
    // as 09:30:15.
    return QStringLiteral("%1 %2:%3:%4")
        .arg(date.toString(Qt::ISODate))
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
