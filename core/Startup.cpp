#include "core/Startup.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/FileLocations.h"
#include "core/Settings.h"

void RunStartup(const QString &programDir)
{
    AppState &app = App();
    const ProgramFolders folders = FoldersFor(programDir);
    app.AppPath = folders.shipped;
    app.RecordsPath = folders.records;
    PrepareRecordsFolder(folders);
    app.SettingsFile = QStringLiteral("MOREPO.DAT");
    // The help lives in AppPath/help; the help service opens it from there.
    LoadSettings();
    LoadData();
}
