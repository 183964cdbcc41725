// Renders a screen of the program to a PNG, for looking at layouts and
// pictures at any scale without clicking through the program:
//   morepo-preview --screen menu|mondai|playerselect|classes|pupils|renshu|map|finish|saiten|settei|seiseki1|seiseki2|graph|worksheet
//                  [--kind K] [--seed S] [--digit D] [--tour T] [--names a,b,c] [--page P] [--position P]
//                  [--phase 1|2] [--laps L] [--ticks N] [--panel P] [--sets N] [--scale F] --out file.png
// The record screens show made-up players and sets, held in memory and in a
// temporary directory, never in the program's own files.
// Run it with QT_QPA_PLATFORM=offscreen; --scale 2 gives the screen as the program
// draws it at 2× (the PNG then has twice the pixels).
#include "study/Kinds.h"
#include "study/StudySet.h"
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "core/QtTranslation.h"
#include "core/SeededRandom.h"
#include "core/Services.h"
#include "core/Startup.h"
#include "navigation/frmFinish.h"
#include "navigation/frmMap.h"
#include "navigation/frmMenu.h"
#include "navigation/frmClassSelect.h"
#include "navigation/frmPlayerSelect.h"
#include "navigation/frmPupilSelect.h"
#include "school/School.h"
#include "navigation/frmRenshu.h"
#include "problems/frmMondai1.h"
#include "records/frmGraph.h"
#include "records/frmSaiten1.h"
#include "records/frmSeiseki1.h"
#include "records/frmSeiseki2.h"
#include "settings/WorksheetDialog.h"
#include "settings/frmSettei.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// The picture is taken after the ticks: no need to sit through their pauses.
class NoWait : public WaitService {
public:
    void pauseStep() override {}
};

// Fills the player table, which counts from 1, and makes the first player current. At most five
// names are taken. An empty list gives a PlayerCount of 0, and CurrentName is then whatever
// Players[1] already held.
void FillPlayers(const QStringList &names)
{
    AppState &app = App();
    app.PlayerCount = qint16(qMin(5, int(names.size())));
    // A full-width letter takes two of twelve columns, hence the width of 12 less the letters: ゆき
    // has 2, so it is padded to 10 characters, 2 letters and 8 spaces. Names of six letters or
    // more get no padding and are not cut.
    for (int i = 1; i <= app.PlayerCount; ++i)
        app.Players[i].Name = names[i - 1].leftJustified(12 - names[i - 1].size(), QLatin1Char(' '));
    app.CurrentPlayer = 1;
    app.CurrentName = app.Players[1].Name;
}

// A first-year class of `count` names (with readings for most, one long name)
// and two more classes, as a school's roster gives them.
SchoolRoster SampleRoster(int count)
{
    const char16_t *given[] = {u"あおい", u"あさひ", u"いつき", u"えま", u"かいと", u"かえで", u"けんた", u"こはる",
                               u"さくら", u"しょうた", u"すず", u"そうた", u"たくみ", u"ちひろ", u"つむぎ", u"とうま",
                               u"なぎさ", u"はると", u"ひなた", u"ふうか", u"まお", u"みなと", u"めい", u"ゆい",
                               u"ゆうと", u"よしき", u"りお", u"りく", u"るな", u"れん"};
    const char16_t *family[] = {u"あべ", u"いとう", u"うえだ", u"おかだ", u"きむら", u"こばやし", u"さとう", u"すずき",
                                u"たかはし", u"たなか"};
    SchoolRoster roster;
    roster.classes = {SchoolClass{1, QStringLiteral("1年1組"), {}}, SchoolClass{2, QStringLiteral("1年2組"), {}},
                      SchoolClass{3, QStringLiteral("1年3組"), {}}};
    for (int i = 0; i < count; ++i) {
        // Family names repeat every 10 pupils and given names every 30, so pupil 31 has the same
        // reading as pupil 1 and differs only in id and name. The eighth pupil (i = 7) has no
        // reading.
        const QString reading = QString::fromUtf16(family[i % 10]) + QStringLiteral("　") + QString::fromUtf16(given[i % 30]);
        roster.pupils.append(SchoolPupil{i + 1, 1, QStringLiteral("児童%1").arg(i + 1), i == 7 ? QString() : reading});
    }
    // Index 7 exists only from eight pupils on; a smaller class goes without the long name.
    if (count > 7)
        roster.pupils[7].name = QStringLiteral("ワシントン・アレクサンドラ・ミレーナ");
    return roster;
}

// Returns null for a name it does not know, which main takes as the sign to try its own screens.
// The player setup at the top runs for every name, so those screens find players too. The map and
// finish screens come back already shown, since their ticks are fired here; main's second show()
// changes nothing for them.
QWidget *OpenNavigation(const QString &name, const QCommandLineParser &args)
{
    AppState &app = App();
    // The default names only fill an empty player table; an explicit --names replaces the players
    // that are there.
    if (args.isSet("names") || app.PlayerCount == 0)
        FillPlayers(args.value("names").split(QLatin1Char(','), Qt::SkipEmptyParts));  // "": no players
    const int ticks = args.value("ticks").toInt();
    if (name == QLatin1String("playerselect"))
        return new frmPlayerSelect();
    if (name == QLatin1String("classes") || name == QLatin1String("pupils")) {
        // The forms take no arguments, so the roster, the purpose of the choice and, for the
        // pupils, the class must all be set before the form is made.
        StartSchoolModeForPreview(SampleRoster(args.value("pupils").toInt()));
        SetNamesWanted(args.isSet("records") ? NamesFor::Records : NamesFor::Study);
        if (name == QLatin1String("classes"))
            return new frmClassSelect();
        UseClass(1);
        return new frmPupilSelect();
    }
    if (name == QLatin1String("renshu")) {
        auto *renshu = new frmRenshu();
        if (args.value("page") == QLatin1String("2"))
            renshu->cmdNext->click();
        return renshu;
    }
    if (name == QLatin1String("map")) {
        // The map takes its player, phase and kind from the shared state, so all of this has to be
        // in place before frmMap is constructed.
        app.CurrentPlayer = 1;
        app.Players[1].Position = qint16(args.value("position").toInt());
        app.Players[1].Laps = qint16(args.value("laps").toInt());
        const int phase = args.value("phase").toInt();
        app.MapPhase = phase == 1 ? MapVisit::BeforeTest : phase == 2 ? MapVisit::AfterTest : MapVisit::None;
        // The test that brought the child here: at the start after a test, the last kind.
        const int position = app.Players[1].Position;
        // After a test at position 7 the kind is 7, the one just done, and at 0 it is 25, as the
        // lap has just closed. Otherwise it is the next one: position 7 gives 8. Positions 0 to 24
        // therefore keep the kind within 1 to 25.
        app.CurrentKind = qint16(app.MapPhase == MapVisit::AfterTest ? (position == 0 ? 25 : position) : position + 1);
        auto *map = new frmMap();
        map->show();
        // Ticks past the first would leave a lap map for the finish screen.
        for (int i = 0; i < ticks && !(i > 0 && map->LapCase()); ++i)
            map->Timer1->Fire();
        // With the timer stopped, the processEvents call before the picture cannot add a tick of
        // its own.
        map->Timer1->stop();
        return map;
    }
    if (name == QLatin1String("finish")) {
        auto *finish = new frmFinish();
        finish->show();
        // Two ticks at most, whatever was asked: --ticks 5 still fires 2, and 0 fires none.
        for (int i = 0; i < qMin(ticks, 2); ++i)
            finish->Timer1->Fire();
        finish->Timer1->stop();
        return finish;
    }
    return nullptr;
}

void SamplePlayers()
{
    // Names carry the same padding FillPlayers gives full-width ones: はなこ is 3 letters and 6
    // spaces. The first player has no sets at all, so the screens also show a row of zeros.
    const struct { const char16_t *name; int laps, position, tests, passed, practice, practicePassed; } rows[] = {
        {u"はなこ      ", 0, 0, 0, 0, 0, 0},
        {u"TARO        ", 1, 5, 31, 30, 12, 9},
        {u"ゆうと      ", 0, 6, 8, 6, 4, 4},
        {u"さくらこ    ", 2, 22, 70, 66, 40, 35},
    };
    App().PlayerCount = 4;
    for (int i = 0; i < 4; ++i) {
        // Row 0 goes to Players[1], as the player table counts from 1.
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
    // HistoryFileName gets only the player's number, so the paths must point at `dir` before it is
    // called; this keeps the made-up records out of the program's own folder.
    App().AppPath = App().RecordsPath = dir;
    App().CurrentPlayer = 1;
    App().CurrentName = QStringLiteral("はなこ      ");
    // The file is closed when this function returns, so the records are completely written before
    // main opens the screen that reads them.
    QFile file(HistoryFileName(1));
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < sets; ++i) {
        HistoryRecord h;
        h.Mode = i % 3 == 2 ? StudyMode::Practice : StudyMode::Test;
        h.Kind = qint16(i % 25 + 1);
        // The day stays within 01 to 28: i = 0 gives 20260601, i = 27 gives 20260628, and i = 28
        // starts again at 01.
        h.Stamp = QStringLiteral("202606%1 090000 ").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        h.ProblemCount = 10;
        h.Answered = 10;
        // Runs 10, 9, 8, 7, 6 and repeats, so every set here reaches the 6 needed to pass.
        h.Correct = qint16(10 - i % 5);
        h.Seconds = qint16(45 + 37 * i);
        h.Passed = h.Correct >= 6;
        file.write(EncodeHistory(h));
    }
}

// `sets` sets of a child over two months, getting better: tests with practice
// between them, the kinds moving on, a few kinds left untried.
void SampleProgress(const QString &dir, int sets)
{
    App().AppPath = App().RecordsPath = dir;
    App().CurrentPlayer = 1;
    App().CurrentName = QStringLiteral("はなこ      ");
    QFile file(HistoryFileName(1));
    file.open(QIODevice::WriteOnly);
    const QDateTime start(QDate(2026, 4, 1), QTime(8, 0));
    // Spreads the sets over 60 days, counting the gaps between them: 60 sets have 59 gaps of 87864
    // seconds, a little over a day. A single set has no gap, and the check avoids dividing by
    // zero.
    const qint64 step = sets > 1 ? 60LL * 86400 / (sets - 1) : 0;
    for (int i = 0; i < sets; ++i) {
        HistoryRecord h;
        h.Mode = i % 3 == 2 ? StudyMode::Practice : StudyMode::Test;
        // Rises from 1 to 22 over the sets, with every odd set one kind back. Of 60 sets, number
        // 58 gets 22 and number 59 gets 21. Kinds 23 to 25 never come up, which leaves them
        // untried.
        h.Kind = qint16(qMin(22, 1 + i * 22 / qMax(1, sets)) - i % 2);
        // Set 1 can come out as 1 - 1 = 0, which is no kind, so it is raised to 1.
        h.Kind = qint16(qMax<int>(1, h.Kind));
        h.Stamp = start.addSecs(step * i).toString(QStringLiteral("yyyyMMdd HHmmss "));
        h.ProblemCount = 10;
        h.Answered = 10;
        // A base that grows by up to 5 plus a ripple of 0 to 3. Of 60 sets, the first has 3 right;
        // i = 57 would have 3 + 5 + 3 = 11 and is held to the ten problems.
        h.Correct = qint16(qBound(0, 3 + i * 6 / qMax(1, sets) + (i * 7) % 4, 10));
        h.Seconds = qint16(60 + (i * 37) % 400);
        // Ten problems make each worth 10 points, so 7 right is compared with the pass mark as 70.
        // The mark comes from the program's settings, not from a fixed count as in SampleHistory.
        h.Passed = h.Correct * 10 >= App().PassMark;
        file.write(EncodeHistory(h));
    }
}

// A finished set of ten for the marking screen: three answers wrong, time up after eight.
// Without a kind, made-up stories; with one, the kind's own problems, the
// wrong answers of the same length.
void SampleSet(int kind)
{
    AppState &app = App();
    app.CurrentMode = StudyMode::Test;
    app.CurrentPassMark = 60;
    StudySet &set = CurrentSet();
    set.begin(kind ? kind : 18, app.CurrentMode, app.CurrentPassMark);
    set.setElapsedSeconds(437);
    // Must be set before the loop, which reads it back to leave problems 9 and 10 without an
    // answer.
    set.setAnswered(8);
    // Each problem is drawn with the draws of the one before it, so the loop has to run in order;
    // the first starts from zeros.
    Draws previous{};
    for (int n = 1; n <= 10; ++n) {
        Problem &p = set.problem(n);
        if (kind) {
            const Drawn drawn = *DrawProblem(kind, n, previous, Services::random());
            p = drawn.problem;
            previous = drawn.draws;
            if (n <= set.answered()) {
                for (int part : {1, 2}) {
                    QString answer = p.correct(part);
                    if (n % 4 == 2)
                        std::reverse(answer.begin(), answer.end());
                    set.given(n).part(part) = answer;
                }
            }
            continue;
        }
        p.kind = 18;
        p.question = QStringLiteral("りんごが %1こ あります。%2こ もらいました。").arg(n).arg(n % 3 + 1);
        // For n = 2 the numbers are 2 and 3: the right answer is 2+3=5, and the wrong one given
        // below is 2-3.
        p.correct(1) = QStringLiteral("%1+%2=%3").arg(n).arg(n % 3 + 1).arg(n + n % 3 + 1);
        if (n <= set.answered())
            set.given(n).part(1) = n % 4 == 2 ? QStringLiteral("%1-%2").arg(n).arg(n % 3 + 1) : p.correct(1);
    }
}

}  // namespace

// The order matters: scale, application object, options, fonts and startup, services, then the
// data and the screen that reads it, and last the picture. Exits with 0 when the PNG was saved, 1
// when it could not be written, and 2 for a missing --out or a bad --scale.
int main(int argc, char *argv[])
{
    // Qt takes the window scale when the application object is made, as the program's does.
    for (int i = 1; i < argc; ++i) {
        // Both spellings the parser accepts are looked for by hand, because the parser runs only
        // after the application object exists. The value is passed on unchecked here; the range
        // check follows once the options are parsed.
        if (qstrcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
        else if (qstrncmp(argv[i], "--scale=", 8) == 0)
            qputenv("QT_SCALE_FACTOR", argv[i] + 8);
    }
    QApplication app(argc, argv);
    InstallQtJapanese();  // as the program does, so its boxes match
    QCommandLineParser args;
    // An option with a default still counts as not set until it is typed. The code relies on this:
    // --kind reads as 1 for mondai, while saiten asks isSet and shows the made-up stories without
    // it.
    args.addOptions({{"screen", "menu, mondai, playerselect, classes, pupils, renshu, map, finish, saiten, settei, seiseki1, seiseki2, graph or worksheet (the settings' print dialog)", "name", "menu"},
                     {"kind", "mondai: problem kind; saiten: a set of this kind (else made-up stories)", "K", "1"},
                     {"seed", "random seed", "S", "1"},
                     {"tour", "menu: tour steps to show", "T", "-1"},
                     {"names", "player names, comma-separated", "names", "ゆき,たろう,はなこ"},
                     {"pupils", "pupils: names in the class on view", "N", "40"},
                     {"records", "pupils, classes: on the way to the records"},
                     {"school", "settei: as on a pupil's PC at school"},
                     {"page", "renshu (1 or 2), seiseki2: page to show", "P", "1"},
                     {"panel", "settei: panel 0..2", "P", "0"},
                     {"position", "map: the player's place 0..24", "P", "0"},
                     {"phase", "map: 1 before a test, 2 after", "1|2", "1"},
                     {"laps", "map: the player's laps", "L", "1"},
                     {"ticks", "map, finish, saiten: timer ticks to run", "N", "2"},
                     {"digit", "mondai: a digit button pressed after the start", "D"},
                     {"sets", "graph: stored sets of the child", "N", "60"},
                     {"scale", "the window scale: 1, 1.25 … 3 (as the program's own)", "F", "1"},
                     {"out", "PNG file", "file"}});
    // An unknown option ends the program inside this call, with a message.
    args.process(app);
    if (!args.isSet("out")) {
        QTextStream(stderr) << "morepo-preview: --out is needed\n";
        return 2;
    }
    if (args.isSet("scale")) {
        bool ok = false;
        const double scale = args.value("scale").toDouble(&ok);
        if (!ok || scale < 1 || scale > 3) {
            QTextStream(stderr) << "morepo-preview: --scale is a factor from 1 to 3\n";
            return 2;
        }
    }
    RegisterFonts();
    RunStartup(QCoreApplication::applicationDirPath());
    // Installed after startup and before any form is made, so that the problems on the screens are
    // drawn from the seed and the same seed repeats them.
    Services::install(std::make_unique<SeededRandom>(args.value("seed").toUInt()));

    // Needed before OpenNavigation, which already fires timer ticks.
    Services::install(std::make_unique<NoWait>());

    // Lives until main returns and then removes its folder, so the record screens can read their
    // files for as long as they are in use.
    QTemporaryDir history;
    const QString which = args.value("screen");
    QWidget *screen = OpenNavigation(which, args);
    if (screen) {
        screen->show();
    } else if (which == QLatin1String("settei")) {
        // Replaces the players OpenNavigation has just filled in from --names.
        SamplePlayers();
        if (args.isSet("school"))
            StartSchoolModeForPreview(SampleRoster(30));
        auto *settei = new frmSettei();
        settei->show();
        // The bound keeps the index inside the three panels: 7 opens panel 2, and text that is no
        // number reads as 0.
        const int panel = qBound(0, args.value("panel").toInt(), 2);
        settei->optSettei[panel]->click();
        screen = settei;
    } else if (which == QLatin1String("worksheet")) {
        auto *dialog = new WorksheetDialog();
        // Kinds count from 1 and list rows from 0, so kind 7 is row 6.
        for (const int kind : {1, 7, 18})
            dialog->lstKinds->item(kind - 1)->setCheckState(Qt::Checked);
        dialog->spnSheets->setValue(2);
        dialog->show();
        screen = dialog;
    } else if (which == QLatin1String("seiseki1")) {
        SamplePlayers();
        screen = new frmSeiseki1();
        screen->show();
    } else if (which == QLatin1String("seiseki2")) {
        // The history is written before the form is made, since the form gets no data of its own
        // to show.
        SampleHistory(history.path(), 23);
        auto *pages = new frmSeiseki2();
        pages->show();
        // The form opens on page 1, so page 3 takes two clicks, and 1 or less takes none.
        for (int i = 1; i < args.value("page").toInt(); ++i)
            pages->cmdNext->click();
        screen = pages;
    } else if (which == QLatin1String("graph")) {
        SampleProgress(history.path(), args.value("sets").toInt());
        screen = new frmGraph();
        screen->show();
    } else if (which == QLatin1String("saiten")) {
        // 0 stands for "no kind" and selects the made-up stories in SampleSet.
        SampleSet(args.isSet("kind") ? args.value("kind").toInt() : 0);
        auto *marking = new frmSaiten1();
        marking->show();
        if (args.value("ticks").toInt() > 0)  // 0: the screen as it opens, button and all
            marking->cmdSaiten->click();
        // The tick after the last answered problem opens the result's message box,
        // which would wait for a click that never comes.
        for (int i = 0; i < qMin(args.value("ticks").toInt(), CurrentSet().answered()); ++i)
            marking->Timer1->Fire();
        // Stopped so that no further tick can arrive while events are processed below and open the
        // message box after all.
        marking->Timer1->stop();
        screen = marking;
    } else if (args.value("screen") == QLatin1String("mondai")) {
        // The form takes no arguments: kind, mode, time limit and pass mark must be in the shared
        // state before it is made.
        App().CurrentKind = qint16(args.value("kind").toInt());
        App().CurrentMode = StudyMode::Practice;
        App().CurrentLimitTime = 20;
        App().CurrentPassMark = 60;
        auto *mondai = new frmMondai1();
        mondai->show();
        mondai->cmdNextMondai_Click();
        // --digit has no default, and 0 is a digit like the others, so the question is whether it
        // was given, not what its value is.
        if (args.isSet("digit")) {
            const int digit = args.value("digit").toInt();
            mondai->RunHandler([mondai, digit] { mondai->cmdNum_Click(digit); });
        }
        screen = mondai;
    } else {
        // Every name not matched above ends here too, so a mistyped --screen gives the menu. The
        // tour is marked as shown before the form is made, leaving its steps to the loop below.
        App().MenuTourShown = true;
        auto *menu = new frmMenu();
        menu->show();
        // The default of -1 runs no step, 0 runs one, and 2 runs three.
        for (int i = 0; i <= args.value("tour").toInt(); ++i)
            menu->Timer2_Timer();
        menu->Timer1->stop();
        menu->Timer2->stop();
        screen = menu;
    }
    // Lets pending layout and paint events run first, so that the picture shows the screen in its
    // settled state.
    QApplication::processEvents();
    // The image format follows from the file name's ending, so --out needs one that Qt can write,
    // such as .png.
    return screen->grab().save(args.value("out")) ? 0 : 1;
}
