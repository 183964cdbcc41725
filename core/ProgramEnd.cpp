#include "core/ProgramEnd.h"

#include "core/AppState.h"
#include "core/BackgroundSync.h"
#include "core/DataFiles.h"
#include "core/Form.h"
#include "core/PlayersFile.h"
#include "core/Services.h"
#include "core/Waits.h"

#include <QCoreApplication>

namespace {

void End(bool tellFailure)
{
    AppState &app = App();
    if (app.ProgramEnding)
        return;
    app.ProgramEnding = true;
    // The last set's record reaches the disk before the program goes, and a
    // failure to get it there is told with the rest.
    WaitForBackgroundSyncs(tellFailure);
    // A players file that could not be read whole at start is left alone on
    // purpose (the start said so); only a write that failed is news, and so
    // is a file that changed on the disk meanwhile, kept as it is.
    if (!app.PlayersUnreadable && !app.PlayersCut && !SavePlayers() && tellFailure)
        ShowMessage(Form::Running(), QStringLiteral("名前のファイル（Player1.dat）を書き直せませんでした。"
                                                    "名前とこれまでの記録は、前のまま残っています。"
                                                    "ディスクの空きと、フォルダーに書き込めるかを確かめてください。"));
    const QString kept = TakePlayersFileNotice();
    if (!kept.isEmpty() && tellFailure)
        ShowMessage(Form::Running(), kept);
    UnloadAllScreens();
    // Also leaves every nested loop (a message box, a sound): their screens are
    // closed, so the code after them stops.
    QCoreApplication::quit();
}

}  // namespace

void EndProgram()
{
    End(true);
}

void EndProgramOnSignal()
{
    End(false);
}
