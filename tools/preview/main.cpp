// Renders a screen of the program to a PNG, for looking at layouts and
// pictures at any scale without clicking through the program:
//   morepo-preview --screen menu|mondai|settei|seiseki1|seiseki2 [--kind K] [--seed S]
//                  [--tour T] [--panel P] [--page N] --out file.png
// The record screens show made-up players and sets, held in memory and in a
// temporary directory, never in the program's own files.
// Run it with QT_QPA_PLATFORM=offscreen and QT_SCALE_FACTOR=2 for the 2× view.
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "core/SeededRandom.h"
#include "core/Services.h"
#include "core/Startup.h"
#include "navigation/frmMenu.h"
#include "problems/frmMondai1.h"
#include "records/frmSeiseki1.h"
#include "records/frmSeiseki2.h"
#include "settings/frmSettei.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

void SamplePlayers()
{
    const struct { const char16_t *name; int laps, position, tests, passed, practice, practicePassed; } rows[] = {
        {u"はなこ      ", 0, 0, 0, 0, 0, 0},
        {u"TARO        ", 1, 5, 31, 30, 12, 9},
        {u"ゆうと      ", 0, 6, 8, 6, 4, 4},
        {u"さくらこ    ", 2, 22, 70, 66, 40, 35},
    };
    App().PlayerCount = 4;
    for (int i = 0; i < 4; ++i) {
        PlayerRecord &p = App().Players[i + 1];
        p.Name = QString::fromUtf16(rows[i].name);
        p.Laps = qint16(rows[i].laps);
        p.Position = qint16(rows[i].position);
        p.TestsTaken = qint16(rows[i].tests);
        p.TestsPassed = qint16(rows[i].passed);
        p.PracticeTaken = qint16(rows[i].practice);
        p.PracticePassed = qint16(rows[i].practicePassed);
    }
}

void SampleHistory(const QString &dir, int sets)
{
    App().AppPath = dir;
    App().CurrentPlayer = 1;
    App().CurrentName = QStringLiteral("はなこ      ");
    QFile file(HistoryFileName(1));
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < sets; ++i) {
        HistoryRecord h;
        h.Mode = i % 3 == 2 ? 2 : 1;
        h.Kind = qint16(i % 25 + 1);
        h.Stamp = QStringLiteral("202606%1 090000 ").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        h.ProblemCount = 10;
        h.Answered = 10;
        h.Correct = qint16(10 - i % 5);
        h.Seconds = qint16(45 + 37 * i);
        h.Passed = h.Correct >= 6 ? -1 : 0;
        file.write(EncodeHistory(h));
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addOptions({{"screen", "menu or mondai", "name", "menu"},
                     {"kind", "problem kind", "K", "1"},
                     {"seed", "random seed", "S", "1"},
                     {"tour", "menu: tour steps to show", "T", "-1"},
                     {"panel", "settei: panel 0..2", "P", "0"},
                     {"page", "seiseki2: page to show", "N", "1"},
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
    QTemporaryDir history;
    const QString which = args.value("screen");
    if (which == QLatin1String("settei")) {
        SamplePlayers();
        auto *settei = new frmSettei();
        settei->show();
        const int panel = qBound(0, args.value("panel").toInt(), 2);
        settei->optSettei[panel]->click();
        screen = settei;
    } else if (which == QLatin1String("seiseki1")) {
        SamplePlayers();
        screen = new frmSeiseki1();
        screen->show();
    } else if (which == QLatin1String("seiseki2")) {
        SampleHistory(history.path(), 23);
        auto *pages = new frmSeiseki2();
        pages->show();
        for (int i = 1; i < args.value("page").toInt(); ++i)
            pages->cmdNext->click();
        screen = pages;
    } else if (which == QLatin1String("mondai")) {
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
