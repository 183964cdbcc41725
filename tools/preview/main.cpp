// Renders a screen of the program to a PNG, for looking at layouts and
// pictures at any scale without clicking through the program:
//   morepo-preview --screen menu|mondai [--kind K] [--seed S] [--tour T] [--digit D] --out file.png
// Run it with QT_QPA_PLATFORM=offscreen and QT_SCALE_FACTOR=2 for the 2× view.
#include "core/AppState.h"
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "core/SeededRandom.h"
#include "core/Services.h"
#include "core/Startup.h"
#include "navigation/frmMenu.h"
#include "problems/frmMondai1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addOptions({{"screen", "menu or mondai", "name", "menu"},
                     {"kind", "problem kind", "K", "1"},
                     {"seed", "random seed", "S", "1"},
                     {"tour", "menu: tour steps to show", "T", "-1"},
                     {"digit", "mondai: a digit button pressed after the start", "D"},
                     {"out", "PNG file", "file"}});
    args.process(app);
    if (!args.isSet("out")) {
        QTextStream(stderr) << "morepo-preview: --out is needed\n";
        return 2;
    }
    RegisterFonts();
    RunStartup(QCoreApplication::applicationDirPath());
    Services::install(std::make_unique<SeededRandom>(args.value("seed").toUInt()));

    QWidget *screen = nullptr;
    if (args.value("screen") == QLatin1String("mondai")) {
        App().CurrentKind = qint16(args.value("kind").toInt());
        App().CurrentMode = 2;
        App().CurrentLimitTime = 20;
        App().CurrentPassMark = 60;
        auto *mondai = new frmMondai1();
        mondai->show();
        mondai->cmdNextMondai_Click();
        if (args.isSet("digit")) {
            const int digit = args.value("digit").toInt();
            mondai->RunHandler([mondai, digit] { mondai->cmdNum_Click(digit); });
        }
        screen = mondai;
    } else {
        App().MenuTourShown = True;
        auto *menu = new frmMenu();
        menu->show();
        for (int i = 0; i <= args.value("tour").toInt(); ++i)
            menu->Timer2_Timer();
        menu->Timer1->stop();
        menu->Timer2->stop();
        screen = menu;
    }
    QApplication::processEvents();
    return screen->grab().save(args.value("out")) ? 0 : 1;
}
