// A child's road in school mode: the class, then its names, the island's place
// from the server's count kept on the PC and the outbox, the class's settings
// in use, the records of one pupil, the settings screen that changes nothing;
// offline from the kept names, and against a real server a set that a second
// PC counts.
#include "core/DataFiles.h"
#include "core/FileLocations.h"
#include "core/Grid.h"
#include "core/Waits.h"
#include "navigation/frmClassSelect.h"
#include "navigation/frmMenu.h"
#include "navigation/frmPupilSelect.h"
#include "records/frmSeiseki1.h"
#include "school/Outbox.h"
#include "school/RosterCsv.h"
#include "school/School.h"
#include "school/SchoolTallies.h"
#include "settings/frmSettei.h"
#include "study/StudySet.h"
#include "tests/navigation/NavigationFixture.h"
#include "tests/school/TestCluster.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QUuid>

using namespace std::chrono_literals;

namespace {

// Each call makes a new UUID, so two sets alike in everything else remain two sets. The ten
// problems are the same for a pass and a failure; only correct and passed differ.
SchoolSet MakeSet(int pupil, int kind, bool passed, const QDateTime &stamp)
{
    SchoolSet s;
    s.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s.pupil = pupil;
    s.kind = kind;
    s.mode = StudyMode::Test;
    s.answered = 10;
    s.correct = passed ? 9 : 3;
    s.passed = passed;
    s.stamp = stamp;
    s.pcName = QStringLiteral("pc-7");
    for (int n = 0; n < 10; ++n)
        s.problems[std::size_t(n)] = SchoolProblem{QStringLiteral("%1 + 1").arg(n), QString::number(n + 1),
                                                   QString::number(n + 1), true};
    return s;
}

// Two classes as the server last gave them: 1年2組 with its own settings.
SchoolRoster TwoClasses()
{
    // The first class keeps the default settings and the second differs from them, so a test can
    // tell whose settings are in use. One pupil has quotes, a backslash and no reading, which
    // tries both the escaping in the kept file and the fallback to the written name.
    SchoolRoster r;
    ClassSettings strict;
    strict.limitTime = 7;
    strict.passMark = 90;
    strict.alarmTime = 30;
    strict.answerTiming = 3;
    // The order is reversed: index 0 holds 25 and index 24 holds 1.
    for (int n = 0; n < 25; ++n)
        strict.kindOrder[std::size_t(n)] = 25 - n;
    r.classes = {SchoolClass{1, QStringLiteral("1年1組"), {}}, SchoolClass{2, QStringLiteral("1年2組"), strict}};
    r.pupils = {SchoolPupil{11, 1, QStringLiteral("青木 蓮"), QStringLiteral("あおき れん")},
                SchoolPupil{21, 2, QStringLiteral("石田 結衣"), QStringLiteral("いしだ ゆい")},
                SchoolPupil{22, 2, QStringLiteral("O'Brien \"Ken\" \\ 健"), QString()},
                SchoolPupil{23, 2, QStringLiteral("上田 陽太"), QStringLiteral("うえだ ひなた")}};
    return r;
}

// Passes over hidden buttons and returns null when no visible one has exactly this text.
QPushButton *Button(Form *screen, const QString &text)
{
    for (QPushButton *b : screen->findChildren<QPushButton *>())
        if (b->isVisible() && b->text() == text)
            return b;
    return nullptr;
}

}  // namespace

// Drives the real screens from the menu on, with a new fixture for each test supplying the clock,
// the messages and the files. The offline tests put the roster, and where needed the outbox and
// kept places, on disk before school mode starts; the last test uses a real server and two
// fixtures in turn as two PCs. What a test checks is the state left behind: the current pupil,
// App(), the outbox file or the server's tables.
class TestSchoolRoad : public QObject {
    Q_OBJECT
    std::unique_ptr<NavigationFixture> fx;
    // Belongs to the class and not to the fixture, so the service file is still there when the
    // last test replaces its fixture to act as another PC.
    QTemporaryDir serviceFolder;

    // School mode on a PC whose server does not answer (a closed port here).
    void startOffline(const SchoolRoster &kept)
    {
        // Has to be written before school mode starts, since with no server these are the only
        // names there are.
        QVERIFY(SaveRosterCache(SchoolFileName("SchoolRoster.json"), kept));
        QFile service(serviceFolder.filePath(QStringLiteral("pg_service.conf")));
        QVERIFY(service.open(QIODevice::WriteOnly | QIODevice::Truncate));
        service.write("[morepo1]\nhost=127.0.0.1\nport=1\ndbname=school\nuser=pc_room1\n");
        service.close();
        qputenv("PGSERVICEFILE", QFile::encodeName(service.fileName()));
        // Nothing creates this folder, so a service file installed on the machine itself cannot be
        // picked up.
        qputenv("PGSYSCONFDIR", QFile::encodeName(serviceFolder.filePath(QStringLiteral("nosystem"))));
        // The notices end up among the fixture's recorded messages, where a test can wait for
        // them.
        StartSchoolMode([](const QString &text) { ShowMessage(nullptr, text); });
        QVERIFY(SchoolModeOn());
    }

    Form *openMenu()
    {
        auto *menu = new frmMenu();
        menu->show();
        return menu;
    }

private slots:
    void init() { fx = std::make_unique<NavigationFixture>(); }
    // Runs after a failed test as well. School mode stops first, while the fixture that receives
    // its messages still exists.
    void cleanup()
    {
        StopSchoolMode();
        fx.reset();
    }

    void theClassThenItsNamesOfflineFromTheKeptCopies()
    {
        {
            // The block ends this object before school mode starts and uses the same kept places.
            KeptTallies kept(SchoolFileName("SchoolPlaces.json"));
            PlayerRecord before;
            before.Position = 3;
            before.TestsTaken = before.TestsPassed = 3;
            kept.put(21, before);
        }
        // A passed test of kind 4 still waiting in the outbox counts as stored.
        Outbox(SchoolFileName("SchoolOutbox.jsonl")).append(MakeSet(21, 4, true, fx->env.clock->now()));
        startOffline(TwoClasses());

        // With two classes the class screen comes first; with only one it is left out, as the next
        // test shows.
        Click(openMenu()->findChild<QPushButton *>(QStringLiteral("cmdStudy")));
        auto *classes = qobject_cast<frmClassSelect *>(NavigationFixture::Shown("frmClassSelect"));
        QVERIFY(classes);
        QCOMPARE(classes->cmdClass.size(), 2);
        Click(Button(classes, QStringLiteral("1年2組")));

        auto *names = qobject_cast<frmPupilSelect *>(NavigationFixture::Shown("frmPupilSelect"));
        QVERIFY(names);
        // The class's names in its order, in kana where a reading was given, else as written.
        QStringList shown;
        // The screen has more buttons than the class has names, and the spare ones are hidden, so
        // only visible ones are compared.
        for (QPushButton *b : names->cmdPupil)
            if (b->isVisible())
                shown << b->text();
        // The pupil of the other class must not appear, and the second name has no reading, so it
        // is shown as written.
        QCOMPARE(shown, (QStringList{QStringLiteral("いしだ ゆい"), QStringLiteral("O'Brien \"Ken\" \\ 健"),
                                     QStringLiteral("うえだ ひなた")}));
        QCOMPARE(names->lblClass->text(), QStringLiteral("1年2組"));

        // No name: the home screen's own answer.
        Click(names->cmdShiken);
        QCOMPARE(fx->env.messages->calls.last().text, QStringLiteral("べんきょうするひとをえらんでください。"));
        Click(names->cmdPupil[0]);
        Click(names->cmdShiken);
        QVERIFY(NavigationFixture::Shown("frmMap"));
        const AppState &app = App();
        QCOMPARE(CurrentPupil(), 21);
        // In school mode the pupil uses player slot 0, and the server's id is kept apart from it
        // in CurrentPupil().
        QCOMPARE(app.CurrentPlayer, qint16(0));
        // The button showed the kana, but the name in use is the written one.
        QCOMPARE(app.CurrentName, QStringLiteral("石田 結衣"));
        QCOMPARE(app.CurrentKind, qint16(5));  // kept place 3, then the outbox's pass of kind 4
        // Three from the kept record and one waiting in the outbox.
        QCOMPARE(app.Players[0].TestsPassed, qint16(4));
        // The class's settings, in memory only.
        QCOMPARE(app.CurrentPassMark, qint16(90));
        QCOMPARE(app.CurrentLimitTime, qint16(7));
        QCOMPARE(app.AlarmTime, qint16(30));
        // The 3 in the class's settings arrives here as Never.
        QCOMPARE(app.AnswerTiming, AnswerChecking::Never);
        // App() counts the order from 1 and the class's settings from 0, so entry 1 is the former
        // index 0, which holds 25.
        QCOMPARE(app.KindOrder[1].Kind, qint16(25));
        QVERIFY(!QFile::exists(fx->env.settingsPath()));

        // The server's absence is told once, in words for the teacher.
        QTRY_VERIFY(!fx->env.messages->calls.isEmpty()
                    && fx->env.messages->calls.last().text.startsWith(QStringLiteral("学校のサーバーにつながりません。")));

        // A finished test goes to the outbox, moves the pupil on and touches no home file.
        fx->env.clock->advance(90000);
        StudySet &set = CurrentSet();
        set.begin(5, StudyMode::Test, 90);
        for (int n = 1; n <= 10; ++n)
            set.problem(n).kind = 5;
        QVERIFY(set.store(true));
        // Moves from 4 to 5 at once, though the server has not been reached.
        QCOMPARE(App().Players[0].Position, qint16(5));
        // A new Outbox object reads the file again, so the set is known to be on disk and not just
        // in memory. The two sets are the one planted at the start and the one just finished.
        const QList<SchoolSet> waiting = Outbox(SchoolFileName("SchoolOutbox.jsonl")).sets();
        QCOMPARE(waiting.size(), 2);
        QCOMPARE(waiting.last().pupil, 21);
        QCOMPARE(waiting.last().kind, 5);
        QVERIFY(!QFile::exists(HistoryFileName(1)));
        // Worked out from the copies on the PC: the kept place 3 and the two waiting passes of
        // kinds 4 and 5.
        QCOMPARE(KnownPupilTallies(21).Position, qint16(5));
    }

    void oneClassGoesStraightToItsNamesAndTheRecordsShowOnePupil()
    {
        SchoolRoster one = TwoClasses();
        // The pupils have to be cut down along with the classes, or names would remain that belong
        // to no class in the roster.
        one.classes.removeLast();
        one.pupils = {one.pupils.first()};
        startOffline(one);
        Click(openMenu()->findChild<QPushButton *>(QStringLiteral("cmdSeiseki")));
        auto *names = qobject_cast<frmPupilSelect *>(NavigationFixture::Shown("frmPupilSelect"));
        QVERIFY(names);
        // On the way to the records there is no choice between test and practice, so both buttons
        // are hidden and touching a name is enough.
        QVERIFY(!names->cmdShiken->isVisible() && !names->cmdRenshu->isVisible());
        Click(names->cmdPupil[0]);  // one touch
        auto *records = qobject_cast<frmSeiseki1 *>(NavigationFixture::Shown("frmSeiseki1"));
        QVERIFY(records);
        // A pupil with no stored sets still gets a row, under the written name.
        QCOMPARE(records->msgSeiseki->item(1, 0)->text(), QStringLiteral("青木 蓮"));
        QCOMPARE(records->msgSeiseki->item(1, 2)->text(), QStringLiteral("0"));
        QVERIFY(!records->lblDetail->isVisible());
        // Back at the menu, nobody is at the PC any more.
        Click(records->cmdCancel);
        // 0 means that no pupil is chosen.
        QCOMPARE(CurrentPupil(), 0);
    }

    void theSettingsScreenSaysTheTeacherSetsThemAndTellsOfOldSets()
    {
        // Age is measured by the fixture's clock. This set is two days old and the next one is
        // new, so the notice must speak of one result although two are waiting.
        Outbox(SchoolFileName("SchoolOutbox.jsonl")).append(MakeSet(11, 1, true, fx->env.clock->now().addDays(-2)));
        Outbox(SchoolFileName("SchoolOutbox.jsonl")).append(MakeSet(11, 2, true, fx->env.clock->now()));
        startOffline(TwoClasses());
        auto *settei = new frmSettei();
        settei->show();
        QVERIFY(settei->lblSchool->isVisible());
        QVERIFY(settei->lblSchool->text().contains(QStringLiteral("先生が 学校の サーバーで 決めます。")));
        QVERIFY(settei->lblSchool->text().contains(QStringLiteral("1日より 前に 終わった 結果が 1こ")));
        // Nothing that could change a name or a setting is offered.
        for (QWidget *control : {static_cast<QWidget *>(settei->fraSettei), static_cast<QWidget *>(settei->cmdApplyName),
                                 static_cast<QWidget *>(settei->cmdApplyValue), static_cast<QWidget *>(settei->cmdApplyOrder),
                                 static_cast<QWidget *>(settei->lstName), static_cast<QWidget *>(settei->txtLimit)})
            QVERIFY2(!control->isVisible() && !control->isEnabled(), qPrintable(control->objectName()));
        // Printing and leaving change no name or setting, so they stay available.
        QVERIFY(settei->cmdPrint->isVisible() && settei->cmdCancel->isVisible());
    }

    void aSecondPcCountsASetStoredOnTheFirst()
    {
        TestCluster cluster;
        if (!cluster.open())
            QSKIP("no private PostgreSQL cluster for this test (MOREPO_TEST_PGDIR)");
        // Comes before setUpSchool(), which connects to the database named here.
        cluster.freshDatabase("school_road");
        cluster.setUpSchool(serviceFolder.path());
        {
            PgConnection owner = cluster.owner();
            const RosterImport imported = ImportRoster(
                owner, {RosterLine{1, QStringLiteral("1年1組"), QStringLiteral("北川 楓"), QStringLiteral("きたがわ かえで")},
                        RosterLine{2, QStringLiteral("1年1組"), QStringLiteral("森 湊"), QString()}});
            QVERIFY2(imported.ok, qPrintable(imported.error));
        }
        // setUpSchool() left a service file for the owner. Writing it again for the PC's role
        // makes school mode connect with the rights of a PC; the empty lines argument selects the
        // cluster's socket.
        cluster.useService(serviceFolder.path(), "pc_room1", {}, "*:*:*:pc_room1:pc-secret\n");

        // The server can be reached throughout, so any notice at all is a failure.
        StartSchoolMode([](const QString &text) { QFAIL(qPrintable(text)); });
        // The roster arrives in the background, and the screens opened next need it.
        QTRY_COMPARE_WITH_TIMEOUT(KeptRoster().pupils.size(), 2, 10000);
        Click(openMenu()->findChild<QPushButton *>(QStringLiteral("cmdStudy")));
        auto *names = qobject_cast<frmPupilSelect *>(NavigationFixture::Shown("frmPupilSelect"));
        QVERIFY(names);
        QCOMPARE(names->cmdPupil[0]->text(), QStringLiteral("きたがわ かえで"));
        Click(names->cmdPupil[0]);
        Click(names->cmdShiken);
        // The database chose the id, so the test can only require that it is positive. It is
        // copied here because it is needed after the first PC has gone.
        const int pupil = CurrentPupil();
        QVERIFY(pupil > 0);
        QCOMPARE(App().CurrentKind, qint16(1));
        StudySet &set = CurrentSet();
        set.begin(1, StudyMode::Test, 60);
        for (int n = 1; n <= 10; ++n)
            set.problem(n).kind = 1;
        QVERIFY(set.store(true));

        // On the server once, with its ten problems.
        PgConnection owner = cluster.owner();
        // A failed query gives -1, which matches no expected count, so it cannot pass for an empty
        // table.
        auto count = [&](const char *sql) {
            const PgResult r = owner.exec(sql, {pupil});
            return r.ok() ? r.number(0, 0) : -1;
        };
        // The set is sent in the background, hence the wait. The next check does not wait, so the
        // ten problems must be visible as soon as their set is.
        QTRY_COMPARE_WITH_TIMEOUT(count("SELECT count(*) FROM morepo1.sets WHERE pupil_id = $1"), 1, 10000);
        QCOMPARE(count("SELECT count(*) FROM morepo1.set_problems p JOIN morepo1.sets s ON s.uuid = p.set_uuid "
                       "WHERE s.pupil_id = $1"),
                 10);

        // Another PC, with records of its own, puts the child at kind 2.
        StopSchoolMode();
        // The new fixture starts without the first PC's roster, outbox and kept places, so
        // whatever is known from here on came from the server.
        fx.reset();
        fx = std::make_unique<NavigationFixture>();
        StartSchoolMode([](const QString &text) { QFAIL(qPrintable(text)); });
        QTRY_COMPARE_WITH_TIMEOUT(KeptRoster().pupils.size(), 2, 10000);
        QCOMPARE(KnownPupilTallies(pupil).Position, qint16(0));  // never asked here
        // Only asks for the count; the answer comes later, so the next line waits for it. Position
        // 1 means that kind 1 is done and kind 2 is next.
        RefreshPupilTallies(pupil);
        QTRY_COMPARE_WITH_TIMEOUT(KnownPupilTallies(pupil).Position, qint16(1), 10000);
        QCOMPARE(KnownPupilTallies(pupil).TestsPassed, qint16(1));
    }
};

QTEST_MAIN(TestSchoolRoad)
#include "tst_school_road.moc"
