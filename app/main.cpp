#include "app/ExportCsvCommand.h"
#include "app/SchoolCommands.h"
#include "app/SchoolTrouble.h"
#include "app/Screens.h"
#include "app/WindowIcon.h"
#include "core/AccessibleExtents.h"
#include "core/AppState.h"
#include "core/CommandLine.h"
#include "core/FileLocations.h"
#include "core/Form.h"
#include "core/Layout.h"
#include "core/Navigator.h"
#include "core/OutFile.h"
#include "core/ProgramEnd.h"
#include "core/QtTranslation.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/ShutdownSignal.h"
#include "core/SingleInstance.h"
#include "core/Startup.h"
#include "core/Waits.h"
#include "core/WindowScale.h"
#include "navigation/Island.h"
#include "print/WorksheetCommand.h"
#include "school/School.h"
#include "teacher/TeacherStart.h"
#include "teacher/TeacherWindow.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The teacher's window: a desktop window at the desktop's own scale, beside
// any child's program, touching no record of this computer.
int RunTeacher(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("morepo1-teacher"));
    QGuiApplication::setDesktopFileName(QStringLiteral(MOREPO_APP_ID ".teacher"));
    QApplication app(argc, argv);
    InstallQtJapanese();
    Services::installPlatform();
    QApplication::setWindowIcon(WindowIcon(ReadWindowIconInBackground().get()));
    const std::unique_ptr<TeacherWindow> window = OpenTeacherWindow();
    if (!window)
        return 1;  // told, in a message box and on stderr
    // A logout ends it as its close box does: the threads stop, nothing is half-sent.
    OnShutdownSignal([] { QCoreApplication::quit(); });
    return app.exec();
}

}  // namespace

int main(int argc, char *argv[])
{
    // The command line first: --help, --version and the CSV export need no
    // display, open no window and touch no data file, not even the running copy's socket.
    const QString programDir = ExecutableFolder();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString out, err;
    const CommandLineOutcome line =
        HandleCommandLine(arguments, FoldersFor(programDir).records, SettingsFilePath(), &out, &err);
    std::fputs(out.toLocal8Bit().constData(), stdout);
    std::fputs(err.toLocal8Bit().constData(), stderr);
    // No command writes over a record, nor puts a file in place of a device or a folder.
    const QString outFile = line.exportPlayer > 0 ? line.outFile : line.worksheet ? line.worksheet->out : QString();
    if (!outFile.isEmpty()) {
        const QString refusal = OutFileRefusal(outFile, FoldersFor(programDir).records);
        if (!refusal.isEmpty()) {
            std::fputs(QStringLiteral("morepo1: %1; nothing written\n").arg(refusal).toLocal8Bit().constData(), stderr);
            return 2;
        }
    }
    if (line.exportPlayer > 0) {
        // Before the single-copy check: it must run beside an open program.
        const int status = RunExportCsvCommand(programDir, line.exportPlayer, line.outFile, &err);
        std::fputs(err.toLocal8Bit().constData(), stderr);
        return status;
    }
    if (line.schoolSetup || !line.schoolRoster.isEmpty() || !line.schoolTeacher.isEmpty()) {
        out.clear();
        err.clear();
        const int status = line.schoolSetup                ? RunSchoolSetup(&out, &err)
                           : !line.schoolRoster.isEmpty() ? RunSchoolRoster(line.schoolRoster, &out, &err)
                                                          : RunSchoolTeacher(line.schoolTeacher, line.schoolTeacherClass,
                                                                             &out, &err);
        std::fputs(out.toLocal8Bit().constData(), stdout);
        std::fputs(err.toLocal8Bit().constData(), stderr);
        return status;
    }
    if (!line.run)
        return line.status;
    // Worksheets come before the single-copy check: they run beside an open program.
    if (line.worksheet)
        return RunWorksheetCommand(*line.worksheet, argc, argv);
    if (line.teacher)
        return RunTeacher(argc, argv);

    // The window class is the application's name; the desktop entry's StartupWMClass matches it.
    QApplication::setApplicationName(QStringLiteral("morepo1"));
    QGuiApplication::setDesktopFileName(QStringLiteral(MOREPO_APP_ID));
    // Qt takes the window scale when the application object is made, and takes
    // its own options out of argv: a start made again at another scale needs them.
    ChooseWindowScale();
    std::vector<char *> asStarted(argv, argv + argc + 1);
    QApplication app(argc, argv);
    CheckWindowScale(asStarted.data());
    ReportControlsWhereDrawn();
    std::future<QList<QImage>> iconPictures = ReadWindowIconInBackground();
    InstallQtJapanese();
    SingleInstance instance;
    if (!instance.Claim())
        return 0;  // the running copy has come forward; touch nothing
    QObject::connect(&instance, &SingleInstance::ActivationRequested, &BringScreenForward);

    QApplication::setQuitOnLastWindowClosed(false);  // the menu's end quits
    Services::installPlatform();
    RegisterFonts();
    RegisterScreens();
    StartIslandForFirstScreen(FoldersFor(programDir).shipped);
    if (!RunStartup(programDir))
        return 0;  // another copy writes these records; it was told, nothing was touched
    // School mode beside the home mode, when the school's service is configured.
    StartSchoolMode(&TellSchoolTrouble);
    OnShutdownSignal(&EndProgramOnSignal);
    QApplication::setWindowIcon(WindowIcon(iconPictures.get()));
    ShowScreen(QStringLiteral("frmMenu"), nullptr);
    // The system may stop the program while the start's message is still open,
    // before the event loop runs: quitting then would be lost on it.
    if (App().ProgramEnding)
        return 0;
    const int status = app.exec();
    // A call to a server that vanished must not hold the end: every finished
    // set is in the outbox already, which the next start sends.
    if (!StopSchoolMode(std::chrono::seconds(2))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
