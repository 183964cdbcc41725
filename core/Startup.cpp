#include "core/Startup.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Settings.h"

void RunStartup(const QString &programDir)
{
    AppState &app = App();
    QString path = programDir;
    if (path.endsWith(QLatin1Char('/')) && path.size() > 1)
        path.chop(1);
    app.AppPath = path;
    app.SettingsFile = QStringLiteral("MOREPO.DAT");
    // The help lives in AppPath/help; the help service opens it from there.
    LoadSettings();
    LoadData();
}
