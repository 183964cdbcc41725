/*
 * Turns a pupil's overview into the texts of one table row; PupilCells builds the row and takes
 * the kind and the place from KindText and PlaceText.
 */
#include "teacher/PupilRows.h"

#include "core/Records.h"
#include "progress/RecordTexts.h"

// The order must stay that of PupilColumn and of the cells in PupilCells.
QStringList PupilHeadings()
{
    return {QStringLiteral("名前（よみ）"), QStringLiteral("今日の回数"), QStringLiteral("いまの種類"),
            QStringLiteral("最後の点"), QStringLiteral("島の場所"), QStringLiteral("つまずき")};
}

// Any number outside 1..KindCount, such as 0, gives a dash.
QString KindText(int kind)
{
    return kind >= 1 && kind <= KindCount ? QStringLiteral("%1 %2").arg(kind).arg(KindName(kind)) : QStringLiteral("－");
}

// Laps are added at the start as well: position 0 with 1 lap gives "スタート（1周）".
QString PlaceText(int position, int laps)
{
    const QString place = position >= 1 && position <= KindCount ? QStringLiteral("%1番目").arg(position)
                                                                 : QStringLiteral("スタート");
    return laps > 0 ? QStringLiteral("%1（%2周）").arg(place).arg(laps) : place;
}

QStringList PupilCells(const PupilOverview &p)
{
    // The reading is left out when it adds nothing. Passing both texts to one arg call keeps a
    // "%2" inside a name from being replaced.
    const QString name = p.reading.isEmpty() || p.reading == p.name ? p.name
                                                                    : QStringLiteral("%1（%2）").arg(p.name, p.reading);
    QString kind = KindText(p.currentKind);
    if (p.currentKind > 0)
        kind += p.currentMode == StudyMode::Test ? QStringLiteral("（しけん）") : QStringLiteral("（れんしゅう）");
    // A score of 0 is a real result and shows as "0点"; only a negative one means there is none.
    return {name,
            QStringLiteral("%1回").arg(p.setsToday),
            kind,
            p.lastScore >= 0 ? QStringLiteral("%1点").arg(p.lastScore) : QStringLiteral("－"),
            PlaceText(p.position, p.laps),
            p.stuck ? StuckMark : QString()};
}
