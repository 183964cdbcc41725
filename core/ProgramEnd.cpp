#include "core/ProgramEnd.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Form.h"

#include <QCoreApplication>

void EndProgram()
{
    AppState &app = App();
    if (app.ProgramEnding)
        return;
    app.ProgramEnding = true;
    SavePlayers();
    UnloadAllScreens();
    // Also leaves every nested loop (a message box, a sound): their screens are
    // closed, so the code after them stops.
    QCoreApplication::quit();
}
