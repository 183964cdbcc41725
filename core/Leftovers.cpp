#include "core/Leftovers.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/DeleteJournal.h"
#include "core/Settings.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void RemoveTemporariesOf(const QString &target)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        if (IsTemporaryOf(name, info.fileName()))
            QFile::remove(folder.filePath(name));  // a read-only folder keeps it: harmless
}

}  // namespace

void RemoveStaleTemporaries()
{
    RemoveTemporariesOf(DataFileName("Player1.dat"));
    RemoveTemporariesOf(DataFileName("Player1.dat.new"));
    RemoveTemporariesOf(DataFileName("Order1.dat"));
    RemoveTemporariesOf(SettingsFilePath());
}

void TidyAsideHistories(int count)
{
    for (int p = 1; p <= 5; ++p) {
        const QString aside = HistoryAsideName(p);
        if (!QFileInfo(aside).isFile())
            continue;
        // A delete that stood left the place to the next player, or to nobody.
        if (p > count || QFileInfo::exists(HistoryFileName(p)))
            QFile::remove(aside);
        else
            MoveHistoryFile(aside, HistoryFileName(p));
    }
}
