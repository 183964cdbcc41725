/*
 * Reduces recorded sound paths to bare names, keeping order and repeats.
 */
#include "tests/common/Fakes.h"

#include <QFileInfo>

QStringList FakeSound::fileNames() const
{
    QStringList names;
    for (const SoundCall &c : calls)
        names.append(QFileInfo(c.path).fileName());
    return names;
}
