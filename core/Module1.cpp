/*
 * Chooses the suffix by the last digit: 12 gives ふん and 10 gives ぷん, but 0 itself gives ふん.
 */
#include "core/Module1.h"

QString MinuteSuffix(int minutes)
{
    if (minutes == 0)
        return QStringLiteral("ふん");
    switch (qAbs(minutes) % 10) {
    case 2: case 5: case 7: case 9:
        return QStringLiteral("ふん");
    default:
        return QStringLiteral("ぷん");
    }
}
