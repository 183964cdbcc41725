// The teacher's window against the private cluster: teacher A sees only A's
// classes, a set stored on a PC shows without a click, two failed tests of one
// kind mark つまずき, a click opens the child's wrong problems newest first,
// the class's settings and roster are written or refused as a teacher expects,
// and a PC's role never gets the window.
#include "core/TextCodec.h"
#include "school/ClassTeachers.h"
#include "school/School.h"
#include "school/SchoolLink.h"
#include "school/TeacherRole.h"
#include "teacher/ChildWindow.h"
#include "teacher/PupilRows.h"
#include "teacher/RosterPanel.h"
#include "teacher/SettingsPanel.h"
#include "teacher/TeacherStart.h"
#include "teacher/TeacherWindow.h"
#include "tests/common/TestEnvironment.h"
#include "tests/school/TestCluster.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An upper bound, not a delay: a QTRY macro polls and goes on as soon as its condition holds, so
// only a failing test takes the full time.
constexpr int Generous = 15000;  // ms a QTRY waits for the server and the listener

// The short form of a finished set, which store() expands to ten problems, so correct runs from 0
// to 10. passed is given separately and isn't worked out from correct: {Test, 3, 8, false} is a
// failed test with eight right answers.
struct Done {
    StudyMode mode;
    int kind;
    int correct;
    bool passed;
};

}  // namespace

// All tests share the one database that initTestCase fills, and Qt Test runs the slots in the
// order they are declared. What one test stores is still there for the next: the restart test
// needs the two failed tests of あおい from the test before it, and the row counts assume the pupils
// added so far. Keep this in mind when moving, adding or running single tests. Tests act as a PC
// through store(), as a teacher through openAs(), and look behind the window through
// cluster.owner().
class TestTeacherWindow : public QObject {
    Q_OBJECT
    TestCluster cluster;
    // Holds the service set-up that useService() is pointed at, as well as the CSV files that
    // tests write and read. It is deleted with the test object.
    QTemporaryDir home;
    // Made anew for each test, so messages->calls starts empty. Several tests rely on that when
    // they wait for the list to be no longer empty.
    std::unique_ptr<TestEnvironment> env;
    int classA = 0, classA2 = 0, classB = 0;
    int aoi = 0, yuto = 0;
    // Starts an hour back and moves on one second with each stored set. No two sets share a stamp,
    // so "newest first" has one right answer, and the stamps stay in the past for the first 3600
    // sets.
    QDateTime nextStamp = QDateTime::currentDateTime().addSecs(-3600);

    int classId(const QString &name) const { return cluster.classId(name); }
    int pupilId(const QString &name) const { return cluster.pupilId(name); }
    int newPupil(int classId, const QString &name) const { return cluster.newPupil(classId, name); }

    // Stored as a PC stores a finished set, a second after the one before;
    // the wrong answers are "9<n>" for problem n.
    SchoolSet store(int pupil, const Done &done)
    {
        // The set is also the return value, so a test can compare the window's text with the very
        // questions, answers and stamp that were sent.
        SchoolSet set;
        set.uuid = NewSetUuid();
        set.pupil = pupil;
        set.kind = done.kind;
        set.mode = done.mode;
        set.answered = 10;
        set.correct = done.correct;
        set.seconds = 60;
        set.passed = done.passed;
        nextStamp = nextStamp.addSecs(1);
        set.stamp = nextStamp;
        set.pcName = QStringLiteral("pc-07");
        // The first done.correct problems are right and the rest wrong. With correct = 8, indexes
        // 8 and 9 are wrong and carry the answers "99" and "910".
        for (int i = 0; i < 10; ++i) {
            const bool right = i < done.correct;
            // The question ends in the first eight characters of the set's uuid, so two sets of
            // one kind still have different questions and a row can be traced to its set. The
            // right answer is kind + i, for example 13 + 9 = 22 for the tenth problem of kind 13.
            set.problems[std::size_t(i)] = SchoolProblem{QStringLiteral("%1 + %2 の %3").arg(done.kind).arg(i).arg(set.uuid.left(8)),
                                                         QString::number(done.kind + i),
                                                         right ? QString::number(done.kind + i) : QStringLiteral("9%1").arg(i + 1),
                                                         right};
        }
        // Sent under the PC's own role, not the owner's, so that the set takes the way a PC's set
        // takes.
        PgConnection pc = cluster.as("pc_room1");
        QString error;
        // QVERIFY can't be used here, because it returns without a value and this method returns
        // the set. A failed send is logged, and shows in the test as the awaited row or score not
        // arriving.
        if (SchoolLink::SendSet(pc, set, &error) != SchoolLink::Sent::Stored)
            qWarning("store_set: %s", qPrintable(error));
        return set;
    }

    // The service must name the role before OpenTeacherWindow is called. The result is null when
    // the window is refused, so callers check it with QVERIFY before using it.
    std::unique_ptr<TeacherWindow> openAs(const QByteArray &role)
    {
        cluster.useService(home.path(), role);
        QString refusal;
        std::unique_ptr<TeacherWindow> window = OpenTeacherWindow(&refusal);
        if (!window)
            qWarning("refused: %s", qPrintable(refusal));
        return window;
    }

    // Compares the start of the cell because the name may be followed by its reading, as in
    // 陽翔（はると）. The first match wins, so no test name in a class should be the beginning of
    // another. Gives -1 when there is no such row.
    static int rowOf(const TeacherWindow &w, const QString &name)
    {
        for (int r = 0; r < w.tblPupils->rowCount(); ++r)
            if (w.tblPupils->item(r, int(PupilColumn::Name))->text().startsWith(name))
                return r;
        return -1;
    }
    // A missing row gives a text that equals no expected value. This lets QTRY macros poll the
    // cell while the table is still being filled, and a failure prints "(no row)" instead of
    // crashing on a null item.
    static QString cell(const TeacherWindow &w, const QString &name, PupilColumn column)
    {
        const int row = rowOf(w, name);
        return row < 0 ? QStringLiteral("(no row)") : w.tblPupils->item(row, int(column))->text();
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const MessageCall &call : env->messages->calls)
            texts << call.text;
        return texts;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all the tests of the class, so a machine without the
        // cluster reports no failures.
        if (!cluster.open())
            QSKIP("no test cluster (the school_cluster fixture starts one)");
        // The order matters: the roster import comes after the set-up of the new database, and the
        // class names it brings in are used by the id lookups and by AssignTeacher.
        cluster.freshDatabase("morepo1_teacherwindow");
        cluster.setUpSchool(home.path());
        cluster.makeTeachers({"teacher_a", "teacher_b"});
        PgConnection owner = cluster.owner();
        // あおい has a reading equal to the name and 陽翔 a different one, which gives the two ways a
        // name is shown in the table. ひみつのこ is in B's class and must not turn up for A.
        const RosterImport roster = ImportRoster(
            owner, {{1, QStringLiteral("1くみ"), QStringLiteral("あおい"), QStringLiteral("あおい")},
                    {2, QStringLiteral("1くみ"), QStringLiteral("陽翔"), QStringLiteral("はると")},
                    {3, QStringLiteral("1くみ-2"), QStringLiteral("さくら"), {}},
                    {4, QStringLiteral("2くみ"), QStringLiteral("ゆうと"), {}},
                    {5, QStringLiteral("2くみ"), QStringLiteral("ひみつのこ"), {}}});
        QVERIFY2(roster.ok, qPrintable(roster.error));
        classA = classId(QStringLiteral("1くみ"));
        classA2 = classId(QStringLiteral("1くみ-2"));
        classB = classId(QStringLiteral("2くみ"));
        // A gets two classes, so that there is one to switch to and one to move a pupil to. B gets
        // the one that A must not see.
        for (const auto &[role, name] : {std::pair{"teacher_a", "1くみ"}, {"teacher_a", "1くみ-2"}, {"teacher_b", "2くみ"}})
            QVERIFY(AssignTeacher(owner, QString::fromLatin1(role), QString::fromUtf8(name)).ok);
        aoi = pupilId(QStringLiteral("あおい"));
        yuto = pupilId(QStringLiteral("ゆうと"));
        // Two failed tests of kind 5, stored before any window opens.
        // classCsvIsSavedThroughTheDialog needs both, for the つまずき mark and for its two CSV lines.
        store(yuto, {StudyMode::Test, 5, 3, false});
        store(yuto, {StudyMode::Test, 5, 3, false});
    }

    void init() { env = std::make_unique<TestEnvironment>(); }
    // Each window is a local of its test and so is destroyed before env goes.
    void cleanup() { env.reset(); }

    void teacherSeesOnlyTheirOwnClasses()
    {
        const std::unique_ptr<TeacherWindow> w = openAs("teacher_a");
        QVERIFY(w);
        QCOMPARE(w->cboClass->count(), 2);
        QCOMPARE(w->cboClass->itemText(0), QStringLiteral("1くみ"));
        QCOMPARE(w->cboClass->itemText(1), QStringLiteral("1くみ-2"));
        // The rows come from the server after the window is open, so the first view has to be
        // shown before they are counted.
        QTRY_VERIFY_WITH_TIMEOUT(w->viewsShown() > 0, Generous);
        QCOMPARE(w->tblPupils->rowCount(), 2);
        QCOMPARE(cell(*w, QStringLiteral("あおい"), PupilColumn::Name), QStringLiteral("あおい"));
        QCOMPARE(cell(*w, QStringLiteral("陽翔"), PupilColumn::Name), QStringLiteral("陽翔（はると）"));
        // The other class of A, chosen; B's pupils appear nowhere.
        const int shown = w->viewsShown();
        // The view count was taken before the switch, so the wait below ends only with a view
        // shown after it and not with the one already there.
        w->cboClass->setCurrentIndex(1);
        QTRY_VERIFY_WITH_TIMEOUT(w->viewsShown() > shown, Generous);
        QCOMPARE(w->tblPupils->rowCount(), 1);
        // Looks through each cell of both the pupil table and the roster, for both pupils of 2くみ.
        for (const QTableWidget *table : {w->tblPupils, w->rosterPanel->tblRoster})
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    for (const char *name : {"ゆうと", "ひみつのこ"})
                        QVERIFY(!table->item(r, c)->text().contains(QString::fromUtf8(name)));
        QCOMPARE(w->rosterPanel->cboMoveTo->count(), 1);  // only A's other class
    }

    // A set stored on a PC shows by itself; two failed tests of one kind mark つまずき.
    void setsStoredOnAPcShowWithoutAClick()
    {
        const std::unique_ptr<TeacherWindow> w = openAs("teacher_a");
        QVERIFY(w);
        // Waits for live() as well. A set stored before that might come in with the first load,
        // and the test would then say nothing about updates arriving by themselves.
        QTRY_VERIFY_WITH_TIMEOUT(w->viewsShown() > 0 && w->live(), Generous);
        const QString before = cell(*w, QStringLiteral("あおい"), PupilColumn::SetsToday);
        QCOMPARE(cell(*w, QStringLiteral("あおい"), PupilColumn::Stuck), QString());

        // Four of ten gives 40点. One failed test alone must not set the mark, which is checked
        // below once the new score has arrived.
        store(aoi, {StudyMode::Test, 3, 4, false});
        QTRY_COMPARE_WITH_TIMEOUT(cell(*w, QStringLiteral("あおい"), PupilColumn::LastScore), QStringLiteral("40点"), Generous);
        QVERIFY(cell(*w, QStringLiteral("あおい"), PupilColumn::SetsToday) != before);
        // The space is part of the comparison, so a kind such as 30 would not pass for 3.
        QCOMPARE(cell(*w, QStringLiteral("あおい"), PupilColumn::CurrentKind).left(2), QStringLiteral("3 "));
        QCOMPARE(cell(*w, QStringLiteral("あおい"), PupilColumn::Stuck), QString());

        // Eight of ten, yet stored as not passed: the second failed test of kind 3, which brings
        // the mark.
        store(aoi, {StudyMode::Test, 3, 8, false});
        QTRY_COMPARE_WITH_TIMEOUT(cell(*w, QStringLiteral("あおい"), PupilColumn::Stuck), StuckMark, Generous);
        // The whole row in the strong colour, the other row plain.
        const int row = rowOf(*w, QStringLiteral("あおい"));
        for (int c = 0; c < int(PupilColumn::Count); ++c)
            QCOMPARE(w->tblPupils->item(row, c)->background().color(), QColor(200, 20, 20));
        const int other = rowOf(*w, QStringLiteral("陽翔"));
        // Plain means that no background was set at all, not that it is white.
        QCOMPARE(w->tblPupils->item(other, 0)->background().style(), Qt::NoBrush);
    }

    // After a restart of the server the banner came and went by itself, and sets show again.
    void viewComesBackAfterTheServerRestarts()
    {
        const std::unique_ptr<TeacherWindow> w = openAs("teacher_a");
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(w->viewsShown() > 0 && w->live(), Generous);
        // isHidden() tells whether the banner itself was hidden. isVisible() would also be false
        // merely because a parent isn't shown.
        QVERIFY(w->lblBanner->isHidden());
        QProcess script;
        script.start(QStringLiteral(MOREPO_CLUSTER_SCRIPT),
                     {QStringLiteral("restart"), QString::fromLocal8Bit(qgetenv("MOREPO_TEST_PGDIR"))});
        // Blocks without running the window's event loop, so the window notices the lost
        // connection only in the waits that follow.
        QVERIFY(script.waitForFinished(60000));
        QCOMPARE(script.exitCode(), 0);
        // A counter is checked and not the banner, because the banner may have come and gone
        // between two polls. It must be exactly one loss, not a series of them.
        QTRY_VERIFY_WITH_TIMEOUT(w->timesLost() == 1, Generous);
        // The set is stored only after the listener is back, so that it has to arrive as a live
        // update.
        QTRY_VERIFY_WITH_TIMEOUT(w->lblBanner->isHidden() && w->live(), Generous);
        // Ten of ten gives 100点, which differs from the 80点 left by the test before, so the wait
        // can't end on the old score. It is practice, so it adds no test result.
        store(aoi, {StudyMode::Practice, 2, 10, true});
        QTRY_COMPARE_WITH_TIMEOUT(cell(*w, QStringLiteral("あおい"), PupilColumn::LastScore), QStringLiteral("100点"), Generous);
        QCOMPARE(cell(*w, QStringLiteral("あおい"), PupilColumn::Stuck), StuckMark);  // the two failed tests still stand
    }

    void clickOnAPupilShowsTheirWrongProblemsNewestFirst()
    {
        // A pupil of its own, so the counts below rest on these three sets alone: 2 wrong of kind
        // 11, none of kind 12 and 1 of kind 13 make 3 rows.
        const int pupil = newPupil(classA2, QStringLiteral("まちがい"));
        const SchoolSet first = store(pupil, {StudyMode::Practice, 11, 8, true});
        store(pupil, {StudyMode::Practice, 12, 10, true});
        const SchoolSet third = store(pupil, {StudyMode::Test, 13, 9, true});
        const std::unique_ptr<TeacherWindow> w = openAs("teacher_a");
        QVERIFY(w);
        w->cboClass->setCurrentIndex(1);
        // Waits for the name itself, since the table may still show the first class.
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(*w, QStringLiteral("まちがい")) >= 0, Generous);
        const int row = rowOf(*w, QStringLiteral("まちがい"));
        // An item view takes its mouse events on the viewport, and visualItemRect gives its
        // rectangle in the viewport's coordinates.
        QTest::mouseClick(w->tblPupils->viewport(), Qt::LeftButton, {},
                          w->tblPupils->visualItemRect(w->tblPupils->item(row, 0)).center());
        // Checked without waiting: the child's window must open on the click itself, while its
        // rows may follow later.
        QVERIFY(w->childWindow->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(w->childWindow->tblWrong->rowCount(), 3, Generous);
        const QTableWidget *wrong = w->childWindow->tblWrong;
        // Newest first: the third set's tenth, then the first set's ninth and tenth.
        const QStringList questions{third.problems[9].question, first.problems[8].question, first.problems[9].question};
        for (int r = 0; r < 3; ++r)
            QCOMPARE(wrong->item(r, 2)->text(), questions[r]);
        // The tenth problem was answered "9" followed by 10, and its right answer is 13 + 9 = 22.
        QCOMPARE(wrong->item(0, 3)->text(), QStringLiteral("910"));
        QCOMPARE(wrong->item(0, 4)->text(), third.problems[9].right);
        QVERIFY(wrong->item(0, 1)->text().startsWith(QStringLiteral("13 ")));
        QCOMPARE(wrong->item(0, 0)->text(), third.stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        // The chart of the record pages: one test and two practice sets.
        const QList<QAbstractSeries *> series = w->childWindow->chartView->chart()->series();
        QCOMPARE(series.size(), 3);
        // The order of the series counts here: index 1 holds the tests and index 2 the practice
        // sets. The casts rely on both being scatter series.
        QCOMPARE(static_cast<QScatterSeries *>(series[1])->count(), 1);
        QCOMPARE(static_cast<QScatterSeries *>(series[2])->count(), 2);
        // Enter on another row opens that child instead.
        w->tblPupils->setFocus();
        // At this point the class has two pupils, さくら and まちがい, so the row that isn't まちがい must be
        // さくら.
        w->tblPupils->selectRow(row == 0 ? 1 : 0);
        w->tblPupils->setCurrentCell(row == 0 ? 1 : 0, 0);
        QTest::keyClick(w->tblPupils, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(w->childWindow->pupil() == pupilId(QStringLiteral("さくら")), Generous);
        // さくら has no sets, so the three rows of the child before must be gone.
        QTRY_COMPARE_WITH_TIMEOUT(w->childWindow->tblWrong->rowCount(), 0, Generous);
    }

    void settingsAreWrittenOrRefused_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("passMark");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QString>("message");  // the start of the message told
        QTest::addColumn<bool>("written");
        // The pass mark is typed in full-width digits and must still be stored as 80.
        QTest::newRow("in range") << "30" << "８０" << "45" << "クラスの設定を サーバーに書き込みました" << true;
        // Each refused row has a single bad value, so the message can only be about that one. 61,
        // 59 and 0 lie just outside their ranges.
        QTest::newRow("61 minutes") << "61" << "80" << "45" << "しけんの時間（分）は 1 から 60 までです" << false;
        QTest::newRow("pass mark 59") << "30" << "59" << "45" << "合格点は 60 から 100 までです" << false;
        QTest::newRow("warning 0") << "30" << "80" << "0" << "休けいを知らせるまでの時間（分）は 1 から 100 までです" << false;
        QTest::newRow("no number") << "abc" << "80" << "45" << "しけんの時間には 数字を入れてください" << false;
    }

    void settingsAreWrittenOrRefused()
    {
        QFETCH(QString, limit);
        QFETCH(QString, passMark);
        QFETCH(QString, alarm);
        QFETCH(QString, message);
        QFETCH(bool, written);
        PgConnection owner = cluster.owner();
        // Sets known values before the window loads them, because the "in range" row really writes
        // 30, 80 and 45. Each row then starts from 20, 60 and 60, whatever ran before it.
        owner.exec("UPDATE morepo1.class_settings SET limit_time = 20, pass_mark = 60, alarm_time = 60 WHERE class_id = $1",
                   {classA});
        const std::unique_ptr<TeacherWindow> w = openAs("teacher_a");
        QVERIFY(w);
        SettingsPanel *panel = w->settingsPanel;
        w->tabs->setCurrentWidget(panel);
        // The panel is enabled only once the settings are there; text typed earlier could be
        // overwritten by the load.
        QTRY_VERIFY_WITH_TIMEOUT(panel->isEnabled(), Generous);
        QCOMPARE(panel->txtLimit->text(), QStringLiteral("20"));
        panel->txtLimit->setText(limit);
        panel->txtPassMark->setText(passMark);
        panel->txtAlarm->setText(alarm);
        panel->optAns[0]->click();
        // The first kind moved down one.
        panel->lstOrder->setCurrentRow(0);
        QTest::mouseClick(panel->cmdDown, Qt::LeftButton);
        QTest::mouseClick(panel->cmdApply, Qt::LeftButton);
        // The message ends both ways, written or refused, so after it the table can be read.
        QTRY_VERIFY_WITH_TIMEOUT(!env->messages->calls.isEmpty(), Generous);
        QVERIFY2(env->messages->calls.last().text.startsWith(message), qPrintable(env->messages->calls.last().text));
        const PgResult s = owner.exec("SELECT limit_time, pass_mark, alarm_time, answer_timing, kind_order[1], kind_order[2] "
                                      "FROM morepo1.class_settings WHERE class_id = $1",
                                      {classA});
        // Written: the first answer button is stored as 1, and moving the first kind down turns
        // the order 1, 2 into 2, 1. Refused: the three numbers must be those set above. The last
        // three values are not reset between rows and are taken from the result itself.
        const QList<int> expected = written ? QList<int>{30, 80, 45, 1, 2, 1} : QList<int>{20, 60, 60, s.number(0, 3), s.number(0, 4), s.number(0, 5)};
        for (int c = 0; c < expected.size(); ++c)
            QCOMPARE(s.number(0, c), expected[c]);
    }

    void rosterIsKeptFromTheWindow()
    {
        const std::unique_ptr<TeacherWindow> w = openAs("teacher_a");
        QVERIFY(w);
        RosterPanel *roster = w->rosterPanel;
        w->tabs->setCurrentWidget(roster);
        QTRY_VERIFY_WITH_TIMEOUT(roster->tblRoster->rowCount() == 2, Generous);
        // Counts the messages before clicking and waits for one more, so an earlier message is
        // never taken for the answer. It uses qWaitFor because a QTRY macro returns without a
        // value and can't stand in a lambda that returns text.
        const auto click = [&](QPushButton *button) {
            const int told = int(env->messages->calls.size());
            QTest::mouseClick(button, Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return env->messages->calls.size() > told; }, Generous))
                return QStringLiteral("(nothing told)");
            return env->messages->calls.last().text;
        };
        roster->txtName->setText(QStringLiteral("みなと"));
        roster->txtReading->setText(QStringLiteral("みなと"));
        QCOMPARE(click(roster->cmdAdd), QStringLiteral("「みなと」を 名簿に加えました。"));
        QTRY_COMPARE_WITH_TIMEOUT(roster->tblRoster->rowCount(), 3, Generous);
        // The name is not typed again: the fields still hold みなと after the first add, so this
        // click tries the same pupil twice.
        QCOMPARE(click(roster->cmdAdd), QStringLiteral("名簿は 変わっていません。同じ名前の子が そのクラスに もういます。"));
        const int minato = pupilId(QStringLiteral("みなと"));
        // Renamed, moved to A's other class, then taken off its list.
        for (int r = 0; r < roster->tblRoster->rowCount(); ++r)
            if (roster->tblRoster->item(r, 0)->text() == QStringLiteral("みなと"))
                roster->tblRoster->selectRow(r);
        roster->txtName->setText(QStringLiteral("湊"));
        QVERIFY(click(roster->cmdRename).contains(QStringLiteral("「湊」に 変えました")));
        // The next button works on the selected pupil, so the renamed row has to be the current
        // one again before it is clicked.
        QTRY_VERIFY_WITH_TIMEOUT(roster->tblRoster->currentRow() >= 0
                                     && roster->tblRoster->item(roster->tblRoster->currentRow(), 0)->text() == QStringLiteral("湊"),
                                 Generous);
        // No target is picked, since A's other class is the only entry in cboMoveTo.
        QVERIFY(click(roster->cmdMove).contains(QStringLiteral("1くみ-2 に移しました")));
        PgConnection owner = cluster.owner();
        // Looked up by the id read before the rename, which shows that renaming and moving keep
        // the same pupil.
        QCOMPARE(owner.exec("SELECT name, class_id FROM morepo1.pupils WHERE id = $1", {minato}).text(0, 0), QStringLiteral("湊"));
        QCOMPARE(owner.exec("SELECT class_id FROM morepo1.pupils WHERE id = $1", {minato}).number(0, 0), classA2);
        QTRY_COMPARE_WITH_TIMEOUT(roster->tblRoster->rowCount(), 2, Generous);
        w->cboClass->setCurrentIndex(1);
        QTRY_VERIFY_WITH_TIMEOUT(roster->tblRoster->findItems(QStringLiteral("湊"), Qt::MatchExactly).size() == 1, Generous);
        roster->tblRoster->selectRow(roster->tblRoster->findItems(QStringLiteral("湊"), Qt::MatchExactly).first()->row());
        QVERIFY(click(roster->cmdActive).contains(QStringLiteral("名簿から外しました")));
        // Taking a pupil off the list clears the active flag and leaves the row in the database.
        QVERIFY(!owner.exec("SELECT active FROM morepo1.pupils WHERE id = $1", {minato}).flag(0, 0));
        // An empty table would also have no 湊, so the row count must be above zero for the check
        // to mean anything.
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(*w, QStringLiteral("湊")) < 0 && w->tblPupils->rowCount() > 0, Generous);
    }

    // A class list in Shift_JIS with one bad line: the good lines added, the bad one named.
    void classListWithABadLineAddsTheGoodOnes()
    {
        PgConnection owner = cluster.owner();
        const int before = owner.exec("SELECT count(*) FROM morepo1.pupils").number(0, 0);
        const QString bad = home.filePath(QStringLiteral("bad.csv")), good = home.filePath(QStringLiteral("good.csv"));
        // The file closes when the lambda ends, so its bytes are written before the import reads
        // them.
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        };
        write(bad, ToCp932(QStringLiteral("組,名前,よみ\r\n1くみ,いつき,いつき\r\n2くみ,ひなた\r\n1くみ-2,りん,りん\r\n")));
        // The same two pupils in the other accepted form: UTF-8 with a byte order mark, plain line
        // feeds and no heading.
        write(good, "\xEF\xBB\xBF" + QStringLiteral("1くみ,いつき,いつき\n1くみ-2,りん,りん\n").toUtf8());
        const std::unique_ptr<TeacherWindow> w = openAs("teacher_a");
        QVERIFY(w);
        RosterPanel *roster = w->rosterPanel;
        w->tabs->setCurrentWidget(roster);
        // Two answers for two clicks on cmdImport: the first import reads bad.csv and the second
        // good.csv.
        env->fileDialog->answers << bad << good;
        QTest::mouseClick(roster->cmdImport, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!env->messages->calls.isEmpty(), Generous);
        const QString told = env->messages->calls.last().text;
        QVERIFY2(told.contains(QStringLiteral("3 行目: 「2くみ」は 先生のクラスではありません")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("2 人を加えました")), qPrintable(told));
        QVERIFY(told.contains(QStringLiteral("次の 1 行は 読み込んでいません")));
        QCOMPARE(roster->lblImport->text(), told);
        QCOMPARE(owner.exec("SELECT count(*) FROM morepo1.pupils").number(0, 0), before + 2);
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(*w, QStringLiteral("いつき")) >= 0, Generous);

        // The same names again add nobody twice.
        QTest::mouseClick(roster->cmdImport, Qt::LeftButton);
        // The first import's message is still in the list, so the second one makes it two.
        QTRY_COMPARE_WITH_TIMEOUT(env->messages->calls.size(), 2, Generous);
        QVERIFY2(env->messages->calls.last().text.contains(QStringLiteral("0 人を加えました（2 人は もういました）")),
                 qPrintable(env->messages->calls.last().text));
        QCOMPARE(owner.exec("SELECT count(*) FROM morepo1.pupils").number(0, 0), before + 2);
    }

    void classCsvIsSavedThroughTheDialog()
    {
        const std::unique_ptr<TeacherWindow> w = openAs("teacher_b");
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(w->viewsShown() > 0, Generous);
        QCOMPARE(cell(*w, QStringLiteral("ゆうと"), PupilColumn::Stuck), StuckMark);
        const QString path = home.filePath(QStringLiteral("2くみ.csv"));
        env->fileDialog->answers << path;
        QTest::mouseClick(w->cmdCsv, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!env->messages->calls.isEmpty(), Generous);
        QCOMPARE(env->messages->calls.last().text, QStringLiteral("クラスの記録を 保存しました。\n%1").arg(path));
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The pattern includes the line break before it, so it matches only at the start of a line
        // after the first. There must be one line for each of the two sets stored in initTestCase.
        QCOMPARE(csv.readAll().count("\r\n2くみ,ゆうと,"), 2);
    }

    void pcRoleIsRefusedTheWindow()
    {
        // Done without openAs(), which keeps the refusal text to itself.
        cluster.useService(home.path(), "pc_room1");
        QString refusal;
        const std::unique_ptr<TeacherWindow> w = OpenTeacherWindow(&refusal);
        QVERIFY(!w);
        QCOMPARE(refusal, NotATeacherText(QStringLiteral("pc_room1")));
        // The teacher is told once, in the same words that the caller gets.
        QCOMPARE(messageTexts(), QStringList{refusal});
        // topLevelWidgets() also lists hidden widgets, so a window that was made but not shown
        // would be found too.
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TeacherWindow *>(top));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include below is there
// because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestTeacherWindow)
#include "tst_teacher_window.moc"
