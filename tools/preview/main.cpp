// Renders a screen of the program to a PNG, for looking at layouts and
// pictures at any scale without clicking through the program:
//   morepo-preview --screen menu|mondai|playerselect|renshu|map|finish [--kind K] [--seed S]
//                  [--tour T] [--names a,b,c] [--page P] [--position P] [--phase 1|2] [--laps L]
//                  [--ticks N] --out file.png
// Run it with QT_QPA_PLATFORM=offscreen and QT_SCALE_FACTOR=2 for the 2× view.
#include "core/AppState.h"
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "core/SeededRandom.h"
#include "core/Services.h"
#include "core/Startup.h"
#include "navigation/frmFinish.h"
#include "navigation/frmMap.h"
#include "navigation/frmMenu.h"
#include "navigation/frmPlayerSelect.h"
#include "navigation/frmRenshu.h"
#include "problems/frmMondai1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPushButton>
#include <QTextStream>

namespace {

// The picture is taken after the ticks: no need to sit through their pauses.
class NoWait : public WaitService {
public:
    void pauseStep() override {}
};

void FillPlayers(const QStringList &names)
{
    AppState &app = App();
    app.PlayerCount = qint16(qMin(5, int(names.size())));
    for (int i = 1; i <= app.PlayerCount; ++i)
        app.Players[i].Name = names[i - 1].leftJustified(12 - names[i - 1].size(), QLatin1Char(' '));
    app.CurrentPlayer = 1;
    app.CurrentName = app.Players[1].Name;
}

QWidget *OpenNavigation(const QString &name, const QCommandLineParser &args)
{
    AppState &app = App();
    if (args.isSet("names") || app.PlayerCount == 0)
        FillPlayers(args.value("names").split(QLatin1Char(',')));
    const int ticks = args.value("ticks").toInt();
    if (name == QLatin1String("playerselect"))
        return new frmPlayerSelect();
    if (name == QLatin1String("renshu")) {
        auto *renshu = new frmRenshu();
        if (args.value("page") == QLatin1String("2"))
            renshu->cmdNext->click();
        return renshu;
    }
    if (name == QLatin1String("map")) {
        app.CurrentPlayer = 1;
        app.Players[1].Position = qint16(args.value("position").toInt());
        app.Players[1].Laps = qint16(args.value("laps").toInt());
        app.MapPhase = qint16(args.value("phase").toInt());
        auto *map = new frmMap();
        map->show();
        // Ticks past the first would leave a lap map for the finish screen.
        for (int i = 0; i < ticks && !(i > 0 && map->LapCase()); ++i)
            map->Timer1->Fire();
        map->Timer1->stop();
        return map;
    }
    if (name == QLatin1String("finish")) {
        auto *finish = new frmFinish();
        finish->show();
        for (int i = 0; i < qMin(ticks, 2); ++i)
            finish->Timer1->Fire();
        finish->Timer1->stop();
        return finish;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addOptions({{"screen", "menu, mondai, playerselect, renshu, map or finish", "name", "menu"},
                     {"kind", "problem kind", "K", "1"},
                     {"seed", "random seed", "S", "1"},
                     {"tour", "menu: tour steps to show", "T", "-1"},
                     {"names", "player names, comma-separated", "names", "ゆき,たろう,はなこ"},
                     {"page", "renshu: page 1 or 2", "P", "1"},
                     {"position", "map: the player's place 0..24", "P", "0"},
                     {"phase", "map: 1 before a test, 2 after", "1|2", "1"},
                     {"laps", "map: the player's laps", "L", "1"},
                     {"ticks", "map, finish: timer ticks to run", "N", "2"},
                     {"out", "PNG file", "file"}});
    args.process(app);
    if (!args.isSet("out")) {
        QTextStream(stderr) << "morepo-preview: --out is needed\n";
        return 2;
    }
    RegisterFonts();
    RunStartup(QCoreApplication::applicationDirPath());
    Services::install(std::make_unique<SeededRandom>(args.value("seed").toUInt()));

    Services::install(std::make_unique<NoWait>());

    QWidget *screen = OpenNavigation(args.value("screen"), args);
    if (screen) {
        screen->show();
    } else if (args.value("screen") == QLatin1String("mondai")) {
        App().CurrentKind = qint16(args.value("kind").toInt());
        App().CurrentMode = 2;
        App().CurrentLimitTime = 20;
        App().CurrentPassMark = 60;
        auto *mondai = new frmMondai1();
        mondai->show();
        mondai->cmdNextMondai_Click();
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
