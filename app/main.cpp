#include "app/Screens.h"
#include "core/Layout.h"
#include "core/Navigator.h"
#include "core/ProgramEnd.h"
#include "core/Services.h"
#include "core/ShutdownSignal.h"
#include "core/SingleInstance.h"
#include "core/Startup.h"
#include "navigation/Island.h"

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
    StartIslandForFirstScreen(QCoreApplication::applicationDirPath());
    RunStartup(QCoreApplication::applicationDirPath());
    OnShutdownSignal(&EndProgram);
    ShowScreen(QStringLiteral("frmMenu"), nullptr);
    return app.exec();
}
