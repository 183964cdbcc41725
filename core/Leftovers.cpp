/*
 * Deletes the temporary files that interrupted whole-file writes left beside their targets. For
 * each of a fixed list of data files it searches that file's own folder and removes the matching
 * names.
 */
#include "core/Leftovers.h"

#include "core/DataFiles.h"
#include "core/FileLocations.h"
#include "core/PlayerDelete.h"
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
    // The pattern is only a first sieve, as it also matches a name like Player1.dat.bak;
    // IsTemporaryOf decides what is removed.
    const QStringList names = folder.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        if (IsTemporaryOf(name, info.fileName()))
            QFile::remove(folder.filePath(name));  // a read-only folder keeps it: harmless
}

}  // namespace

void RemoveStaleTemporaries()
{
    RemoveTemporariesOf(DataFileName("Player1.dat"));
    RemoveTemporariesOf(DeleteJournalName());
    RemoveTemporariesOf(DataFileName("Order1.dat"));
    RemoveTemporariesOf(SettingsFilePath());
    RemoveTemporariesOf(SchoolFileName("SchoolOutbox.jsonl"));
    RemoveTemporariesOf(SchoolFileName("SchoolRoster.json"));
}
