#include "app/Screens.h"
#include "core/AppState.h"
#include "core/Layout.h"
#include "core/Navigator.h"
#include "core/ProgramEnd.h"
#include "core/Services.h"
#include "core/ShutdownSignal.h"
#include "core/SingleInstance.h"
#include "core/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SingleInstance instance;
    if (!instance.Claim())
        return 0;  // the running copy has come forward; touch nothing
    QObject::connect(&instance, &SingleInstance::ActivationRequested, &BringScreenForward);

    QApplication::setQuitOnLastWindowClosed(false);  // the menu's end quits
    Services::installPlatform();
    RegisterFonts();
    RegisterScreens();
    RunStartup(QCoreApplication::applicationDirPath());
    OnShutdownSignal(&EndProgramOnSignal);
    ShowScreen(QStringLiteral("frmMenu"), nullptr);
    // The system may stop the program while the start's message is still open,
    // before the event loop runs: quitting then would be lost on it.
    if (App().ProgramEnding)
        return 0;
    return app.exec();
}
