// The teacher's side of the school's server: two teachers with a class each,
// each seeing and changing only their own; the class view's つまずき and
// island place; one child's wrong problems; the class settings; the roster;
// and the listener that hears a set stored on a PC, across a server restart.
#include "core/Tallies.h"
#include "core/TextCodec.h"
#include "school/ClassTeachers.h"
#include "school/School.h"
#include "school/SchoolLink.h"
#include "school/TeacherData.h"
#include "tests/school/TestCluster.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace {

// The part of a finished set that the tests vary; store fills in the rest. passed stands apart
// from correct, so a row can say that 8 right out of 10 failed, as under a higher pass mark.
struct Done {
    StudyMode mode;
    int kind;
    int correct;
    bool passed;
};

// What a listener heard, waited for from the test's thread.
struct Heard {
    // Guards the three lists, which the hooks fill while the test's thread waits on them.
    std::mutex mutex;
    std::condition_variable changed;
    QList<int> classes;
    QStringList lost, back;

    // The check runs with the mutex held and must not lock it again. It looks at the lists and not
    // at a signal, so something heard before the call counts as well. False means that the limit
    // ran out.
    template <typename Check>
    bool waitFor(Check check, std::chrono::milliseconds limit = std::chrono::seconds(15))
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, limit, check);
    }
    // The hooks keep a pointer to this object, so it has to outlive the listener they are given
    // to.
    ClassListenerHooks hooks()
    {
        // The value is added under the mutex and the waiting thread is told after it is released,
        // so that thread does not wake only to wait for the lock.
        const auto add = [this](auto &list, auto value) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                list.append(value);
            }
            changed.notify_all();
        };
        return {[this, add](int id) { add(classes, id); }, [this, add](const QString &t) { add(lost, t); },
                [this, add](const QString &t) { add(back, t); }};
    }
};

}  // namespace

class TestSchoolTeacher : public QObject {
    Q_OBJECT
    TestCluster cluster;
    QTemporaryDir home;
    // teacher_a has classA and classA2, teacher_b has classB. The second class of teacher_a is the
    // one whose settings are changed and into which a pupil is moved, so classA keeps its starting
    // settings.
    int classA = 0, classB = 0, classA2 = 0;
    // One pupil in classA and one in classB, each given a single set in initTestCase. Several
    // tests count on exactly that, and Qt Test runs the slots in the order they are declared, so a
    // test that adds to them has to stay behind those.
    int pupilA = 0, pupilB = 0;
    // A fixed start with a fixed offset gives the same stamps on each run. The first set is stored
    // at 09:01 and each later one a minute on, so sets stored without a stamp of their own are
    // newest last.
    QDateTime nextStamp = QDateTime(QDate(2026, 5, 1), QTime(9, 0), QTimeZone(9 * 3600));

    PgConnection as(const QByteArray &role) const { return cluster.as(role); }
    int classId(const QString &name) const { return cluster.classId(name); }
    int newPupil(int classId, const QString &name) const { return cluster.newPupil(classId, name); }

    // Stored as a PC stores a finished set, a minute after the one before.
    SchoolSet store(int pupil, const Done &done, const QDateTime &stamp = {})
    {
        // The number of answers, the time and the PC's name are the same for all sets; the CSV
        // test later expects the 10 answers and 60 seconds in its line.
        SchoolSet set;
        set.uuid = NewSetUuid();
        set.pupil = pupil;
        set.kind = done.kind;
        set.mode = done.mode;
        set.answered = 10;
        set.correct = done.correct;
        set.seconds = 60;
        set.passed = done.passed;
        // The clock moves on even when the caller gives a stamp, so sets stored afterwards still
        // get a time of their own.
        nextStamp = nextStamp.addSecs(60);
        set.stamp = stamp.isValid() ? stamp : nextStamp;
        set.pcName = QStringLiteral("pc-01");
        // The first done.correct problems are right and the rest wrong. For kind 11 with 8
        // correct, problems 9 and 10 have the answers 19 and 20 but 91 and 90 given. A wrong
        // answer is 90 or more and a right one at most 25 + 9 = 34, so they cannot meet by chance.
        for (int i = 0; i < 10; ++i)
            set.problems[std::size_t(i)] = SchoolProblem{QStringLiteral("%1 + %2").arg(done.kind).arg(i),
                                                         QString::number(done.kind + i),
                                                         i < done.correct ? QString::number(done.kind + i)
                                                                          : QStringLiteral("%1").arg(99 - i),
                                                         i < done.correct};
        // Sent through a PC's role and SendSet, so the tests read what a classroom PC would have
        // stored and not rows written by the owner.
        PgConnection pc = as("pc_room1");
        QString error;
        const SchoolLink::Sent sent = SchoolLink::SendSet(pc, set, &error);
        // QVERIFY returns without a value and cannot be used in a function that returns a set. The
        // warning gives the server's reason, and the test's own checks then miss the set.
        if (sent != SchoolLink::Sent::Stored)
            qWarning("store_set: %s", qPrintable(error));
        return set;
    }

    // Reads the whole class as the teacher and picks one pupil. The result is empty both when the
    // view could not be read and when the pupil is not in it.
    std::optional<PupilOverview> overviewOf(const QByteArray &teacher, int classId, int pupil)
    {
        PgConnection conn = as(teacher);
        const std::optional<QList<PupilOverview>> view = ReadClassView(conn, classId);
        if (!view)
            return std::nullopt;
        for (const PupilOverview &p : *view)
            if (p.pupil == pupil)
                return p;
        return std::nullopt;
    }

    // Returns when the script has ended, so the connections from before are cut by then. The
    // script finds the cluster through the folder in MOREPO_TEST_PGDIR.
    void restartServer()
    {
        QProcess script;
        script.start(QStringLiteral(MOREPO_CLUSTER_SCRIPT),
                     {QStringLiteral("restart"), QString::fromLocal8Bit(qgetenv("MOREPO_TEST_PGDIR"))});
        // False after a minute, and also when the script could not be started at all.
        QVERIFY(script.waitForFinished(60000));
        QCOMPARE(script.exitCode(), 0);
    }

private slots:
    // Order matters here: the teachers' roles and the classes must both exist before AssignTeacher
    // joins them, and the pupils before their first sets are stored.
    void initTestCase()
    {
        if (!cluster.open())
            QSKIP("no test cluster (the school_cluster fixture starts one)");
        cluster.freshDatabase("morepo1_teacher");
        cluster.setUpSchool(home.path());
        cluster.makeTeachers({"teacher_a", "teacher_b"});
        PgConnection su = cluster.superuser();
        // Roles belong to the whole PostgreSQL cluster and not to one database, so this one may be
        // left from an earlier run. CREATE ROLE has no IF NOT EXISTS, hence the block. The role
        // gets no group, which two later tests need.
        su.exec("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'not_a_teacher') THEN "
                "CREATE ROLE not_a_teacher LOGIN; END IF; END $$");
        PgConnection owner = cluster.owner();
        // Each entry is a line number, a class, a name and a reading. The classes come into being
        // with their pupils, so their ids can be asked for only after this.
        const RosterImport roster = ImportRoster(
            owner, {{1, QStringLiteral("1くみ"), QStringLiteral("あおい"), {}},
                    {2, QStringLiteral("2くみ"), QStringLiteral("ゆうと"), {}},
                    {3, QStringLiteral("1くみ-2"), QStringLiteral("さくら"), {}}});
        QVERIFY2(roster.ok, qPrintable(roster.error));
        classA = classId(QStringLiteral("1くみ"));
        classB = classId(QStringLiteral("2くみ"));
        classA2 = classId(QStringLiteral("1くみ-2"));
        // Three assignments in all; assigningATeacherNeedsATeachersRoleAndAClass later checks that
        // the number is still three.
        for (const auto &[role, name] : {std::pair{"teacher_a", "1くみ"}, {"teacher_a", "1くみ-2"}, {"teacher_b", "2くみ"}}) {
            const TeacherEdit assigned = AssignTeacher(owner, QString::fromLatin1(role), QString::fromUtf8(name));
            QVERIFY2(assigned.ok, qPrintable(assigned.error));
        }
        pupilA = owner.exec("SELECT id FROM morepo1.pupils WHERE name = 'あおい'").number(0, 0);
        pupilB = owner.exec("SELECT id FROM morepo1.pupils WHERE name = 'ゆうと'").number(0, 0);
        // The one set of each class that later tests expect: a failed test of kind 3 with 4 right
        // for pupilA, a passed test of kind 5 with 9 right for pupilB.
        store(pupilA, {StudyMode::Test, 3, 4, false});
        store(pupilB, {StudyMode::Test, 5, 9, true});
    }

    // Works in a database of its own, which freshDatabase makes the current one, and goes back to
    // the shared one in the last line.
    void setupUpgradesAServerAtTheFirstVersion()
    {
        // A server set up by the first version, with a set already stored, then set up again.
        cluster.freshDatabase("morepo1_upgrade");
        PgConnection owner = cluster.owner();
        // The table of versions is made by hand, because setup reads its starting point from
        // there. The first migration is then run directly and entered as version 1.
        QVERIFY(owner.run("CREATE SCHEMA morepo1; CREATE TABLE morepo1.schema_version (version integer PRIMARY KEY, "
                          "applied timestamptz NOT NULL DEFAULT now());")
                    .ok());
        QFile first(QStringLiteral(":/school/migrations/0001_classes_pupils_sets.sql"));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QVERIFY(owner.run(first.readAll()).ok());
        QVERIFY(owner.exec("INSERT INTO morepo1.schema_version VALUES (1)").ok());
        QVERIFY(ImportRoster(owner, {{1, QStringLiteral("1くみ"), QStringLiteral("あおい"), {}}}).ok);
        // Nine wrong problems and one right one, ten in all, to match the 10 answered and 1
        // correct given to store_set below. The repeated piece ends in a comma, so the last one
        // closes the list.
        const QByteArray problems = "[" + QByteArray("{\"question\":\"1+1\",\"right\":\"2\",\"given\":\"3\",\"isRight\":false},").repeated(9)
                                    + "{\"question\":\"1+1\",\"right\":\"2\",\"given\":\"2\",\"isRight\":true}]";
        // The pupil's id is taken with a subquery that works because exactly one pupil was
        // imported.
        QVERIFY(owner.exec("SELECT morepo1.store_set(gen_random_uuid(), (SELECT id FROM morepo1.pupils), 1, 'test', "
                           "10, 1, 30, false, now(), 'pc', $1::jsonb)",
                           {QString::fromUtf8(problems)})
                    .ok());
        const SetupOutcome setup = SetUpSchoolSchema(owner);
        QVERIFY2(setup.ok, qPrintable(setup.message));
        QCOMPARE(setup.from, 1);
        QCOMPARE(setup.to, KnownSchemaVersion());
        // The problems were stored before the upgrade; afterwards each must carry its pupil's id.
        // A row without one would not be found by a query on pupil_id.
        QCOMPARE(owner.exec("SELECT count(*) FROM morepo1.set_problems WHERE pupil_id IS NULL").number(0, 0), 0);
        // A second setup finds the newest version already there and starts from it.
        QCOMPARE(SetUpSchoolSchema(owner).from, KnownSchemaVersion());
        cluster.db = "morepo1_teacher";
    }

    // Another teacher's class looks empty and gives no error, so the views return a value holding
    // an empty list. Settings are a single row, and with no row to read ReadClassSettings returns
    // nothing.
    void eachTeacherSeesOnlyTheirOwnClasses()
    {
        PgConnection a = as("teacher_a"), b = as("teacher_b");
        QCOMPARE(*ReadTeacherClasses(a), (QList<TeacherClass>{{classA, QStringLiteral("1くみ")},
                                                              {classA2, QStringLiteral("1くみ-2")}}));
        QCOMPARE(*ReadTeacherClasses(b), (QList<TeacherClass>{{classB, QStringLiteral("2くみ")}}));
        QCOMPARE(ReadClassView(a, classA)->size(), 1);
        QVERIFY(ReadClassView(b, classA)->isEmpty());
        QVERIFY(ReadChildView(b, pupilA)->sets.isEmpty());
        QVERIFY(ReadChildView(b, pupilA)->wrong.isEmpty());
        // The one set from initTestCase. A test that stores more for pupilA has to run after this
        // one.
        QCOMPARE(ReadChildView(a, pupilA)->sets.size(), 1);
        QVERIFY(!ReadClassSettings(b, classA));
        // The values lie within their ranges, so the refusal comes from the class being another
        // teacher's. The next line would show 30 if the write had gone through.
        QVERIFY(!WriteClassSettings(b, classA, ClassSettings{30, 80, 40, 1, {}}).ok);
        QCOMPARE(ReadClassSettings(a, classA)->limitTime, 20);
    }

    // Another teacher's rows, read or changed directly: nothing, or refused.
    void anotherTeachersRowsAreOutOfReach_data()
    {
        // Plain SQL instead of the functions of the program, so it is the server that has to hold
        // the line.
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<bool>("ofTheClass");  // $1 is class A's id, else its pupil's
        QTest::addColumn<QString>("outcome");  // the count read or changed, or the SQLSTATE
        // Where the role may read a table but not these rows, the rows are left out and the count
        // is 0; there is no error.
        QTest::newRow("read sets") << QByteArray("SELECT count(*) FROM morepo1.sets WHERE pupil_id = $1") << false << "0";
        QTest::newRow("read problems") << QByteArray("SELECT count(*) FROM morepo1.set_problems WHERE pupil_id = $1")
                                       << false << "0";
        QTest::newRow("read pupils") << QByteArray("SELECT count(*) FROM morepo1.pupils WHERE id = $1") << false << "0";
        QTest::newRow("read settings") << QByteArray("SELECT count(*) FROM morepo1.class_settings WHERE class_id = $1")
                                       << true << "0";
        QTest::newRow("read the class") << QByteArray("SELECT count(*) FROM morepo1.classes WHERE id = $1") << true
                                        << "0";
        QTest::newRow("read assignments")
            << QByteArray("SELECT count(*) FROM morepo1.class_teachers WHERE class_id = $1") << true << "0";
        // The UPDATE sits in a WITH and returns a 1 for each row changed, so the count of changed
        // rows comes back as an ordinary result. A row the teacher cannot see is not matched,
        // hence 0.
        QTest::newRow("change settings") << QByteArray(
            "WITH c AS (UPDATE morepo1.class_settings SET pass_mark = 100 WHERE class_id = $1 RETURNING 1) "
            "SELECT count(*) FROM c") << true << "0";
        QTest::newRow("rename a pupil") << QByteArray(
            "WITH c AS (UPDATE morepo1.pupils SET name = 'x' WHERE id = $1 RETURNING 1) SELECT count(*) FROM c")
                                        << false << "0";
        // 42501 is PostgreSQL's code for insufficient privilege. It is also given when a new row
        // breaks a row security policy, so an insert fails loudly where an update finds nothing.
        QTest::newRow("add a pupil to the class")
            << QByteArray("INSERT INTO morepo1.pupils (class_id, name) VALUES ($1, 'x')") << true << "42501";
        QTest::newRow("delete a pupil") << QByteArray("DELETE FROM morepo1.pupils WHERE id = $1") << false << "42501";
        QTest::newRow("add a set") << QByteArray(
            "INSERT INTO morepo1.sets VALUES (gen_random_uuid(), $1, 1, 'test', 10, 10, 5, true, now(), now(), 'x')")
                                   << false << "42501";
        QTest::newRow("change a set") << QByteArray("UPDATE morepo1.sets SET correct = 10 WHERE pupil_id = $1")
                                      << false << "42501";
        // The teacher names their own role here: nobody may give themselves a class.
        QTest::newRow("assign oneself") << QByteArray("INSERT INTO morepo1.class_teachers VALUES ($1, current_user)")
                                        << true << "42501";
    }

    void anotherTeachersRowsAreOutOfReach()
    {
        QFETCH(QByteArray, sql);
        QFETCH(bool, ofTheClass);
        QFETCH(QString, outcome);
        PgConnection b = as("teacher_b");
        // One parameter serves all rows: ofTheClass chooses between the id of class A and that of
        // its pupil.
        const PgResult result = b.exec(sql.constData(), {ofTheClass ? classA : pupilA});
        // A statement that ran is judged by its count, one that failed by its code, so both kinds
        // of row share one column of expected text.
        QCOMPARE(result.ok() ? result.text(0, 0) : result.sqlState(), outcome);
        // Nothing of class A changed, as its owner sees it.
        PgConnection owner = cluster.owner();
        // Read by the owner, because teacher_b would see nothing either way. Pass mark 60, the
        // name and the single pupil are the state from initTestCase; the tests that add pupils to
        // class A come later.
        QCOMPARE(owner.exec("SELECT pass_mark FROM morepo1.class_settings WHERE class_id = $1", {classA}).number(0, 0), 60);
        QCOMPARE(owner.exec("SELECT name FROM morepo1.pupils WHERE id = $1", {pupilA}).text(0, 0), QStringLiteral("あおい"));
        QCOMPARE(owner.exec("SELECT count(*) FROM morepo1.pupils WHERE class_id = $1", {classA}).number(0, 0), 1);
    }

    // A PC's role keeps what it had and opens nothing of the teacher's view.
    void pcRoleCannotOpenTheTeachersView()
    {
        // The three classes, pupils and settings are those of initTestCase, which is why this too
        // runs before the tests that add pupils.
        PgConnection pc = as("pc_room1");
        QCOMPARE(pc.exec("SELECT count(*) FROM morepo1.classes").number(0, 0), 3);
        QCOMPARE(pc.exec("SELECT count(*) FROM morepo1.pupils").number(0, 0), 3);
        QCOMPARE(pc.exec("SELECT count(*) FROM morepo1.class_settings").number(0, 0), 3);
        // A PC gets the sets of one pupil through this function, while the table behind it is
        // closed to the same role a few lines below.
        QCOMPARE(pc.exec("SELECT count(*) FROM morepo1.pupil_sets($1)", {pupilA}).number(0, 0), 1);
        for (const char *sql : {"SELECT * FROM morepo1.class_teachers", "SELECT * FROM morepo1.sets",
                                "SELECT * FROM morepo1.set_problems"})
            QCOMPARE(pc.exec(sql).sqlState(), QStringLiteral("42501"));
        QString error;
        // Unlike another teacher, who gets an empty list, a PC gets no view at all and a text
        // saying why.
        QVERIFY(!ReadClassView(pc, classA, &error));
        QVERIFY(!ReadChildView(pc, pupilA));
        QVERIFY(!error.isEmpty());
        QVERIFY(ReadTeacherClasses(pc) == std::nullopt);
        // Nor can a role outside both groups.
        PgConnection stranger = as("not_a_teacher");
        // This role has a login but belongs to no group, so even the list of pupils that a PC may
        // read is closed to it.
        QCOMPARE(stranger.exec("SELECT * FROM morepo1.pupils").sqlState(), QStringLiteral("42501"));
    }

    // つまずき: the last two tests failed, of one kind; or three or more wrong in each of the last two sets.
    void stuckIsMarked_data()
    {
        QTest::addColumn<QList<Done>>("sets");  // oldest first
        QTest::addColumn<bool>("stuck");
        // Failed with two wrong, as under a pass mark of 90: the first rule alone.
        const Done failed3{StudyMode::Test, 3, 8, false}, failed4{StudyMode::Test, 4, 8, false};
        const Done passed3{StudyMode::Test, 3, 10, true}, clean{StudyMode::Practice, 2, 10, true};
        // These are practices that count as passed: the second rule looks at the number of wrong
        // answers and not at the result.
        const Done threeWrong{StudyMode::Practice, 2, 7, true}, twoWrong{StudyMode::Practice, 2, 8, true};
        const Done threeWrongPassed{StudyMode::Test, 6, 7, true};
        QTest::newRow("no set") << QList<Done>{} << false;
        QTest::newRow("one failed test") << QList<Done>{failed3} << false;
        QTest::newRow("two failed tests of one kind") << QList<Done>{failed3, failed3} << true;
        // Two wrong in each set keeps the second rule out, so the two kinds alone decide that this
        // is not stuck.
        QTest::newRow("two failed tests of two kinds") << QList<Done>{failed3, failed4} << false;
        // The first rule does not hold for two kinds, but with five wrong in each of the last two
        // sets the second one does.
        QTest::newRow("two kinds failed, five wrong each")
            << QList<Done>{Done{StudyMode::Test, 3, 5, false}, Done{StudyMode::Test, 4, 5, false}} << true;
        QTest::newRow("failed, then passed") << QList<Done>{failed3, passed3} << false;
        QTest::newRow("passed, failed, failed") << QList<Done>{passed3, failed3, failed3} << true;
        // The first rule skips the practice and looks at the last two tests. The second one fails,
        // since the newest set has nothing wrong.
        QTest::newRow("a clean practice after two failed tests") << QList<Done>{failed3, failed3, clean} << true;
        // The last two tests are a pass and a failure; the earlier failure is no longer looked at.
        QTest::newRow("failed, passed, failed") << QList<Done>{failed3, passed3, failed3} << false;
        QTest::newRow("three wrong twice") << QList<Done>{threeWrong, threeWrong} << true;
        QTest::newRow("three wrong twice, tests passed") << QList<Done>{threeWrongPassed, threeWrongPassed} << true;
        QTest::newRow("three wrong once") << QList<Done>{clean, threeWrong} << false;
        QTest::newRow("three, then two wrong") << QList<Done>{threeWrong, twoWrong} << false;
        // The last two sets have none and three wrong. Two bad sets with a clean one between them
        // are not enough.
        QTest::newRow("three wrong, then clean, then three") << QList<Done>{threeWrong, clean, threeWrong} << false;
    }

    void stuckIsMarked()
    {
        QFETCH(QList<Done>, sets);
        QFETCH(bool, stuck);
        // A new pupil for each row, named after it, starts with no sets, and the name does not
        // clash with the others in the class.
        const int pupil = newPupil(classA, QString::fromUtf8(QTest::currentDataTag()));
        for (const Done &done : sets)
            store(pupil, done);
        const std::optional<PupilOverview> p = overviewOf("teacher_a", classA, pupil);
        QVERIFY(p);
        QCOMPARE(p->stuck, stuck);
        // Without a set the view gives kind 0 and score -1, which cannot be mistaken for a real
        // kind or for a score of 0 points.
        QCOMPARE(p->currentKind, sets.isEmpty() ? 0 : sets.last().kind);
        // Ten points for each right answer: 8 right are 80.
        QCOMPARE(p->lastScore, sets.isEmpty() ? -1 : sets.last().correct * 10);
    }

    void setsTodayAreTheServersDay()
    {
        // Uses the real clock and not nextStamp, because the server decides by its own date what
        // today is.
        const int pupil = newPupil(classA, QStringLiteral("きょう"));
        const QDateTime now = QDateTime::currentDateTime();
        // Two days back is outside today even if the server's midnight passes during the test.
        store(pupil, {StudyMode::Practice, 1, 10, true}, now.addDays(-2));
        store(pupil, {StudyMode::Practice, 1, 10, true}, now);
        // One second later than the set before, so it is plainly the last one: its kind 8, its
        // mode and its score must be shown.
        store(pupil, {StudyMode::Test, 8, 10, true}, now.addSecs(1));
        const std::optional<PupilOverview> p = overviewOf("teacher_a", classA, pupil);
        QVERIFY(p);
        // Both of now, unless this runs across the server's midnight.
        QVERIFY2(p->setsToday == 2 || p->setsToday == 1, qPrintable(QString::number(p->setsToday)));
        QCOMPARE(p->currentKind, 8);
        QCOMPARE(p->currentMode, StudyMode::Test);
        QCOMPARE(p->lastScore, 100);
        QCOMPARE(p->position, 8);
    }

    // The island's place in the class view is CountRecord's, counted in the tallies' order.
    void placeIsCountRecords_data()
    {
        QTest::addColumn<QList<Done>>("sets");
        QTest::addColumn<bool>("sameStamp");  // all at one time: the uuid orders them
        // Passed means 10 right and failed 2, so the place is tested with clear results.
        const auto test = [](int kind, bool passed) { return Done{StudyMode::Test, kind, passed ? 10 : 2, passed}; };
        const Done practice{StudyMode::Practice, 7, 10, true};
        QTest::newRow("nothing") << QList<Done>{} << false;
        QTest::newRow("a passed test") << QList<Done>{test(4, true)} << false;
        QTest::newRow("a failed test after it") << QList<Done>{test(4, true), test(5, false)} << false;
        QTest::newRow("a practice moves nothing") << QList<Done>{test(4, true), practice} << false;
        // Kind 25 is the last one, so passing it takes the pupil once round the island.
        QTest::newRow("the last kind: a lap") << QList<Done>{test(24, true), test(25, true)} << false;
        QTest::newRow("a lap, then on") << QList<Done>{test(25, true), test(25, true), test(2, true)} << false;
        QTest::newRow("back to an earlier kind") << QList<Done>{test(9, true), test(3, true)} << false;
        QTest::newRow("the last kind failed") << QList<Done>{test(12, true), test(25, false)} << false;
        // The uuids are random, so the order of these four differs from run to run. With 25 after
        // 6 the place ends elsewhere than with 6 after 25, so the view and the expected count must
        // sort alike.
        QTest::newRow("one time, by uuid") << QList<Done>{test(9, true), test(3, true), test(25, true), test(6, true)}
                                           << true;
        QList<Done> year;
        // The fixed seed draws the same 300 sets on each run, so a failure can be repeated.
        QRandomGenerator draw(7);
        // Two out of three are tests, and correct and passed are drawn apart from each other. The
        // values in the braces are evaluated from left to right, so the order of the draws is
        // fixed as well.
        for (int i = 0; i < 300; ++i)
            year.append(Done{draw.bounded(3) ? StudyMode::Test : StudyMode::Practice, 1 + int(draw.bounded(25)),
                             int(draw.bounded(11)), draw.bounded(2) == 1});
        QTest::newRow("a long year") << year << false;
    }

    // Stores the sets, counts them here with CountRecord, and compares the place and laps with
    // those in the teacher's view.
    void placeIsCountRecords()
    {
        QFETCH(QList<Done>, sets);
        QFETCH(bool, sameStamp);
        const int pupil = newPupil(classA, QString::fromUtf8(QTest::currentDataTag()));
        // HistoryRecord alone is not enough to sort by, so the full stamp and the uuid are kept
        // beside it.
        struct Stored {
            QDateTime stamp;
            QString uuid;
            HistoryRecord record;
        };
        QList<Stored> stored;
        const QDateTime oneTime = nextStamp.addDays(1);
        for (const Done &done : sets) {
            // An invalid QDateTime makes store take the next minute; a valid one is used as it is,
            // here the same for all sets of the row.
            const SchoolSet set = store(pupil, done, sameStamp ? oneTime : QDateTime());
            stored.append(Stored{set.stamp, set.uuid, AsHistory(set)});
        }
        // By stamp, then by uuid where stamps are equal. Without the second rule the order of
        // equal stamps would be open and the expected place a matter of chance.
        std::sort(stored.begin(), stored.end(), [](const Stored &a, const Stored &b) {
            return a.stamp != b.stamp ? a.stamp < b.stamp : a.uuid < b.uuid;
        });
        PlayerRecord expected;
        for (const Stored &s : stored)
            CountRecord(expected, s.record);
        const std::optional<PupilOverview> p = overviewOf("teacher_a", classA, pupil);
        QVERIFY(p);
        QCOMPARE(p->position, int(expected.Position));
        QCOMPARE(p->laps, int(expected.Laps));
    }

    // The first set has problems 9 and 10 wrong, the second none, the third problem 10. That makes
    // three wrong problems, with a set in between that adds nothing.
    void wrongProblemsAreNewestFirst()
    {
        const int pupil = newPupil(classA, QStringLiteral("まちがい"));
        const SchoolSet first = store(pupil, {StudyMode::Test, 11, 8, true});
        store(pupil, {StudyMode::Practice, 12, 10, true});
        const SchoolSet third = store(pupil, {StudyMode::Practice, 13, 9, true});
        PgConnection a = as("teacher_a");
        const std::optional<ChildView> child = ReadChildView(a, pupil);
        QVERIFY(child);
        QCOMPARE(child->sets.size(), 3);
        // The sets come oldest first, the other way round from the wrong problems below.
        QCOMPARE(child->sets.first().Kind, qint16(11));
        QCOMPARE(child->sets.first().Mode, StudyMode::Test);
        QCOMPARE(RecordScore(child->sets.first()), 80);
        QCOMPARE(child->sets.last().Kind, qint16(13));
        QCOMPARE(child->sets.first().Stamp.size(), 16);
        QVERIFY(child->sets.first().Stamp < child->sets.last().Stamp);
        // number counts from 1 as on the child's sheet, while the array counts from 0.
        const auto wrong = [](const SchoolSet &set, int number) {
            const SchoolProblem &p = set.problems[std::size_t(number - 1)];
            return WrongProblem{set.stamp, set.kind, set.mode, number, p.question, p.given, p.right};
        };
        // The newest set leads, but within one set the problems keep their order: 10 of the third,
        // then 9 and 10 of the first.
        QCOMPARE(child->wrong, (QList<WrongProblem>{wrong(third, 10), wrong(first, 9), wrong(first, 10)}));
        // The third argument limits the wrong problems; with 1 the newest is the one kept.
        QCOMPARE(ReadChildView(a, pupil, 1)->wrong, QList<WrongProblem>{wrong(third, 10)});
        SetPupilActive(a, pupil, false);
    }

    void settingsAreWrittenWithinTheirRanges_data()
    {
        QTest::addColumn<ClassSettings>("settings");
        QTest::addColumn<bool>("taken");
        // Each number sits at an end of its range, and the empty list of kinds is taken too. The
        // rows below change one field of it, so a refusal can have no other cause.
        const ClassSettings fine{1, 100, 100, 3, {}};
        // Works on a copy, so a change made for one row does not reach the next.
        const auto with = [&](auto change) {
            ClassSettings s = fine;
            change(s);
            return s;
        };
        std::array<int, 25> reversed{};
        for (int i = 0; i < 25; ++i)
            reversed[std::size_t(i)] = 25 - i;
        // The first row leaves the list of kinds at zeros, which is read back as the plain order 1
        // to 25.
        QTest::newRow("the highest and lowest") << fine << true;
        QTest::newRow("kinds reversed") << with([&](ClassSettings &s) { s.kindOrder = reversed; }) << true;
        QTest::newRow("no minute") << with([](ClassSettings &s) { s.limitTime = 0; }) << false;
        QTest::newRow("61 minutes") << with([](ClassSettings &s) { s.limitTime = 61; }) << false;
        QTest::newRow("pass mark 59") << with([](ClassSettings &s) { s.passMark = 59; }) << false;
        QTest::newRow("pass mark 101") << with([](ClassSettings &s) { s.passMark = 101; }) << false;
        QTest::newRow("warning 0") << with([](ClassSettings &s) { s.alarmTime = 0; }) << false;
        QTest::newRow("warning 101") << with([](ClassSettings &s) { s.alarmTime = 101; }) << false;
        QTest::newRow("answers 0") << with([](ClassSettings &s) { s.answerTiming = 0; }) << false;
        QTest::newRow("answers 4") << with([](ClassSettings &s) { s.answerTiming = 4; }) << false;
        // The reversed list starts 25, 24; putting 24 in front gives 24 twice and leaves 25 out,
        // though each number by itself is in range.
        QTest::newRow("a kind twice") << with([&](ClassSettings &s) {
            s.kindOrder = reversed;
            s.kindOrder[0] = 24;
        }) << false;
    }

    void settingsAreWrittenWithinTheirRanges()
    {
        QFETCH(ClassSettings, settings);
        QFETCH(bool, taken);
        PgConnection a = as("teacher_a");
        // Read first, because a refused write must leave what was there, and that is what an
        // earlier row of the table wrote.
        const ClassSettings before = *ReadClassSettings(a, classA2);
        const TeacherEdit edit = WriteClassSettings(a, classA2, settings);
        QCOMPARE(edit.ok, taken);
        // There must be an error text exactly when the settings were refused.
        QCOMPARE(edit.error.isEmpty(), taken);
        ClassSettings expected = taken ? settings : before;
        // A list of zeros stands for no order chosen and comes back as 1 to 25, so the expected
        // settings are filled in the same way.
        if (std::all_of(expected.kindOrder.begin(), expected.kindOrder.end(), [](int k) { return k == 0; }))
            for (int i = 0; i < 25; ++i)
                expected.kindOrder[std::size_t(i)] = i + 1;
        QCOMPARE(*ReadClassSettings(a, classA2), expected);
        // What every PC reads from its next set.
        PgConnection pc = as("pc_room1");
        const SchoolRoster roster = *ReadRoster(pc);
        // The classes are searched by id; their order in the roster is not relied on.
        const auto c = std::find_if(roster.classes.begin(), roster.classes.end(),
                                    [&](const SchoolClass &k) { return k.id == classA2; });
        QCOMPARE(c->settings, expected);
    }

    // Goes past WriteClassSettings with a plain UPDATE by the teacher of the class. 23514 is
    // PostgreSQL's code for a failed check, so the row itself was allowed and the value was not.
    void serverRefusesSettingsOutOfRangeToo()
    {
        PgConnection a = as("teacher_a");
        QCOMPARE(a.exec("UPDATE morepo1.class_settings SET pass_mark = 59 WHERE class_id = $1", {classA2}).sqlState(),
                 QStringLiteral("23514"));
        // Both numbers are real kinds, but the list has two entries and not 25.
        QCOMPARE(a.exec("UPDATE morepo1.class_settings SET kind_order = '{1,2}' WHERE class_id = $1", {classA2})
                     .sqlState(),
                 QStringLiteral("23514"));
    }

    // Follows one pupil through adding, renaming, moving and leaving. The steps build on each
    // other, since each uses the id from the first.
    void rosterIsKeptByTheTeacher()
    {
        PgConnection a = as("teacher_a");
        int id = 0;
        QVERIFY(AddPupil(a, classA, QStringLiteral("はると"), QStringLiteral("はると"), &id).ok);
        QVERIFY(id > 0);
        // The same name in the same class is refused even though the reading differs.
        const TeacherEdit twice = AddPupil(a, classA, QStringLiteral("はると"), {});
        QVERIFY(!twice.ok);
        QCOMPARE(twice.error, QStringLiteral("同じ名前の子が そのクラスに もういます。"));
        // The names typed by a teacher are held to rules like those for the CSV lines: no control
        // characters, and in the next line no Latin letters in a reading.
        QCOMPARE(AddPupil(a, classA, QStringLiteral("a\tb"), {}).error, QStringLiteral("名前に 制御文字があります"));
        QVERIFY(!AddPupil(a, classA, QStringLiteral("たろう"), QStringLiteral("taro")).ok);
        QVERIFY(!AddPupil(a, classB, QStringLiteral("たろう"), {}).ok);
        QVERIFY(RenamePupil(a, id, QStringLiteral("陽翔"), QStringLiteral("はると")).ok);
        // Moving between two classes of the same teacher is allowed; the move to classB is
        // refused, and the last line finds the pupil still in classA2.
        QVERIFY(MovePupil(a, id, classA2).ok);
        const TeacherEdit away = MovePupil(a, id, classB);
        QVERIFY(!away.ok);
        QCOMPARE(away.error, QStringLiteral("ほかの先生のクラスは 変えられません。"));
        QVERIFY(!RenamePupil(a, pupilB, QStringLiteral("x"), {}).ok);
        // Leaving does not delete the pupil. The teacher's list still has the row with its last
        // field false, while the class view and the roster read by the PCs leave it out.
        QVERIFY(SetPupilActive(a, id, false).ok);
        const QList<RosterPupil> pupils = *ReadClassPupils(a, classA2);
        QVERIFY(pupils.contains(RosterPupil{id, classA2, QStringLiteral("陽翔"), QStringLiteral("はると"), false}));
        const QList<PupilOverview> view = *ReadClassView(a, classA2);
        QVERIFY(std::none_of(view.begin(), view.end(), [&](const PupilOverview &p) { return p.pupil == id; }));
        PgConnection pc = as("pc_room1");
        const SchoolRoster roster = *ReadRoster(pc);
        QVERIFY(std::none_of(roster.pupils.begin(), roster.pupils.end(), [&](const SchoolPupil &p) { return p.id == id; }));
        // Read by the owner, who would also see the pupil in class B if the refused move had been
        // carried out.
        QCOMPARE(cluster.owner().exec("SELECT class_id FROM morepo1.pupils WHERE id = $1", {id}).number(0, 0), classA2);
    }

    // Bad lines named, every good line added, nothing else changed; the mended
    // list again adds only who is new.
    void classListWithBadLinesAddsTheGoodOnes()
    {
        PgConnection a = as("teacher_a");
        PgConnection owner = cluster.owner();
        // One line of text with each pupil of the school as class/name, read by the owner, so that
        // a change in any class would show.
        const char *everyone = "SELECT string_agg(c.name || '/' || p.name, ',' ORDER BY c.name, p.name) "
                               "FROM morepo1.pupils p JOIN morepo1.classes c ON c.id = p.class_id";
        const QString before = owner.exec(everyone).text(0, 0);
        const QByteArray bad = ToCp932(QStringLiteral("組,名前,よみ\r\n1くみ,みなと,みなと\r\n1くみ,,\r\n"
                                                                 "2くみ,ひなた\r\n1くみ-2,りん,りん\r\n"));
        const ClassListImport partly = ImportClassList(a, bad);
        QVERIFY2(partly.ok, qPrintable(partly.error));
        QCOMPARE(partly.pupilsAdded, 2);
        QCOMPARE(partly.refused.size(), 2);
        QCOMPARE(partly.refused[0].line, 3);
        QCOMPARE(partly.refused[1].line, 4);
        QCOMPARE(partly.refused[1].reason, QStringLiteral("「2くみ」は 先生のクラスではありません"));
        // Some pupils are named after data rows and have commas in their names, so a piece may be
        // half a name. Both lists are cut in the same way, and the comparison holds.
        QStringList expected = before.split(QLatin1Char(','));
        expected << QStringLiteral("1くみ/みなと") << QStringLiteral("1くみ-2/りん");
        // Both lists are sorted here, because the database may order text by other rules than
        // QStringList does.
        expected.sort();
        QStringList now = owner.exec(everyone).text(0, 0).split(QLatin1Char(','));
        now.sort();
        QCOMPARE(now, expected);

        // Without a header, and with a line that has two fields and no comma for the reading. みなと
        // and りん are present by now, so そら is the one pupil added.
        const QByteArray good = ToCp932(QStringLiteral("1くみ,みなと,みなと\r\n1くみ-2,りん,りん\r\n1くみ,そら\r\n"));
        const ClassListImport imported = ImportClassList(a, good);
        QVERIFY2(imported.ok, qPrintable(imported.error));
        QVERIFY(imported.refused.isEmpty());
        QCOMPARE(imported.pupilsAdded, 1);
        QCOMPARE(imported.pupilsPresent, 2);
    }

    void classCsvHasTheHomeColumnsWithTheClass()
    {
        PgConnection b = as("teacher_b");
        const QString path = home.path() + QStringLiteral("/class.csv");
        // The caller supplies the name of a kind. This one makes 種類5 of kind 5, so the line below
        // shows number and name side by side.
        QVERIFY(ExportClassSetsCsv(b, classB, path, [](const HistoryRecord &r) { return QStringLiteral("種類%1").arg(r.Kind); }));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // Cuts off the three bytes of the mark checked above; left in, they would be part of the
        // first heading.
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // The heading and the one set of pupilB. The listener test stores another for this pupil,
        // so it has to come later.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("クラス,名前,日時,モード,種類の番号,種類,問題数,答えた数,正解数,点数,秒数,合格"));
        // Date and name are compared, the time of day between the two checks is left open.
        QVERIFY2(lines[1].startsWith(QStringLiteral("2くみ,ゆうと,2026-05-01 ")), qPrintable(lines[1]));
        // Kind 5, ten problems, ten answered, nine right, 90 points, 60 seconds and the mark for
        // passed.
        QVERIFY2(lines[1].endsWith(QStringLiteral(",しけん,5,種類5,10,10,9,90,60,○")), qPrintable(lines[1]));
        // Another teacher's class: the header alone.
        QVERIFY(ExportClassSetsCsv(b, classA, path, [](const HistoryRecord &) { return QString(); }));
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll().count("\r\n"), 1);
    }

    void assigningATeacherNeedsATeachersRoleAndAClass()
    {
        PgConnection owner = cluster.owner();
        QVERIFY(AssignTeacher(owner, QStringLiteral("teacher_b"), QStringLiteral("2くみ")).ok);  // again: nothing new
        // Assigning the same teacher again succeeds without a second row, so the three from
        // initTestCase remain.
        QCOMPARE(owner.exec("SELECT count(*) FROM morepo1.class_teachers").number(0, 0), 3);
        QVERIFY(AssignTeacher(owner, QStringLiteral("teacher_b"), QStringLiteral("9くみ")).error.contains(QStringLiteral("9くみ")));
        // The two errors tell the owner what to do next: CREATE ROLE when the role does not exist,
        // GRANT when it exists but is not a teacher's.
        QVERIFY(AssignTeacher(owner, QStringLiteral("nobody"), QStringLiteral("2くみ")).error.contains(QStringLiteral("CREATE ROLE")));
        QVERIFY(AssignTeacher(owner, QStringLiteral("not_a_teacher"), QStringLiteral("2くみ")).error.contains(QStringLiteral("GRANT")));
        // The whole text is taken as the name of a role. There is none of that name, so the answer
        // is the same as for nobody.
        QVERIFY(AssignTeacher(owner, QStringLiteral("x'); DROP TABLE morepo1.sets; --"), QStringLiteral("2くみ")).error.contains(QStringLiteral("CREATE ROLE")));
    }

    // The listener hears a set stored on a PC for one of the teacher's classes,
    // and after a restart of the server it is back by itself.
    void listenerHearsSetsAndComesBackAfterARestart()
    {
        // The listener connects by the service set here, which decides whose classes it hears. The
        // listener must be started after it.
        cluster.useService(home.path(), "teacher_a");
        Heard heard;
        // heard is declared first and so destroyed last, because the hooks point into it.
        ClassListener listener(heard.hooks());
        listener.start();
        // Nothing is stored until the listener listens; a set stored sooner could go unheard and
        // the test would wait for it in vain.
        QTRY_VERIFY_WITH_TIMEOUT(listener.listening(), 5000);
        // Stored before the set of pupilA, so that a wrong report of class B would already be in
        // the list when class A is heard. The comparison below expects class A alone.
        store(pupilB, {StudyMode::Practice, 1, 10, true});  // another teacher's class: not told
        store(pupilA, {StudyMode::Practice, 1, 10, true});
        QVERIFY(heard.waitFor([&] { return !heard.classes.isEmpty(); }));
        QCOMPARE(heard.classes, QList<int>{classA});

        restartServer();
        QVERIFY(heard.waitFor([&] { return !heard.back.isEmpty(); }));
        // However many attempts fail while the server restarts, the loss is told once.
        QCOMPARE(heard.lost.size(), 1);
        QCOMPARE(heard.lost.first(), QStringLiteral("学校のサーバーにつながりません。"));
        QCOMPARE(heard.back.first(), QStringLiteral("学校のサーバーに またつながりました。"));
        // The listener is not started again: hearing this set shows that the new connection
        // listens too. The list was not cleared, so the second entry is the one waited for.
        store(pupilA, {StudyMode::Practice, 1, 10, true});
        QVERIFY(heard.waitFor([&] { return heard.classes.size() == 2; }));
        // After stop has returned, the listener must already report that it no longer listens.
        listener.stop();
        QVERIFY(!listener.listening());
    }
};

// No window is needed for these tests, so the main function without a user interface is used.
QTEST_GUILESS_MAIN(TestSchoolTeacher)
#include "tst_school_teacher.moc"
