// Sets stored in school mode against a real server: online, offline and sent
// when the server is back, sent twice, two PCs with one child at once; the
// tallies from the server and the outbox; rosters and names as written.
#include "core/TextCodec.h"
#include "school/Outbox.h"
#include "school/RosterCsv.h"
#include "school/SchoolLink.h"
#include "school/SchoolRoster.h"
#include "school/SchoolTallies.h"
#include "core/Tallies.h"
#include "study/StudySet.h"
#include "tests/school/TestCluster.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace std::chrono_literals;

namespace {

// Builds a finished set without touching the server. The flag passed also picks the number
// correct: 9 when true, 3 when false. The caller gives the stamp, so a test decides the order in
// which its sets count.
SchoolSet MakeSet(int pupil, int kind, bool test, bool passed, const QDateTime &stamp, const QString &pc = "pc-1")
{
    SchoolSet s;
    // A fresh uuid for each call lets a test count its own set by uuid, whatever the tests before
    // it left in the shared database.
    s.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s.pupil = pupil;
    s.kind = kind;
    s.mode = test ? StudyMode::Test : StudyMode::Practice;
    s.answered = 10;
    s.correct = passed ? 9 : 3;
    s.seconds = 95;
    s.passed = passed;
    s.stamp = stamp;
    s.pcName = pc;
    // Problem n asks for n + 2. The first nine answers given are right; at n = 9 the right answer
    // is 11 and the one given is 7, which storedOnlineWithItsTenProblems looks for in the last
    // row.
    for (int n = 0; n < 10; ++n)
        s.problems[std::size_t(n)] = SchoolProblem{QStringLiteral("%1 + 2 = □").arg(n), QString::number(n + 2),
                                                   n < 9 ? QString::number(n + 2) : QStringLiteral("7"), n < 9};
    return s;
}

// Reads the first column of the first row as a number. A failed query gives -1, which no expected
// count equals, so the comparison in the test fails instead of passing on a false 0.
int Count(PgConnection &conn, const char *sql, std::initializer_list<PgValue> params = {})
{
    const PgResult r = conn.exec(sql, params);
    return r.ok() ? r.number(0, 0) : -1;
}

}  // namespace

class TestSchoolSets : public QObject {
    Q_OBJECT
    TestCluster cluster;
    // One folder for the whole run: setUpSchool and each later useService are given the same path.
    // What a single PC would keep goes into a folder made inside the test.
    QTemporaryDir home;
    // Looked up by name in initTestCase, since the database gives the ids. otherPupil is used by
    // the two-PC test alone, which needs exact totals for the child.
    int pupil = 0, otherPupil = 0;

    // Makes a link that is not yet started, so a test can fill the outbox first. The tests declare
    // the outbox and its folder before the link, so they are destroyed after it; keep that order.
    std::unique_ptr<SchoolLink> Link(Outbox &outbox, const QString &folder)
    {
        auto link = std::make_unique<SchoolLink>(outbox, folder + QStringLiteral("/SchoolRoster.json"));
        // Short waits let several tries fit into the limits of waitUntilSent below, even when the
        // first one fails.
        link->setRetryWaits(20ms, 200ms);
        return link;
    }

    // ConnectToSchool takes no arguments, so the role and server come from what is set here. Call
    // it before connecting or starting a link that should reach the server.
    void usePc() { cluster.useService(home.path(), "pc_room1"); }

private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase skips the whole class, so a machine without the cluster reports a
        // skip and not a row of failures.
        if (!cluster.open())
            QSKIP("no test cluster (the school_cluster fixture starts one)");
        cluster.freshDatabase("morepo1_sets");
        cluster.setUpSchool(home.path());
        // The second pupil has no reading: an empty third field is taken, and refused must stay
        // empty.
        const RosterFile roster = ReadRosterCsv("class,name,reading\n1くみ,あおき はな,あおき はな\n2くみ,いとう,\n");
        QVERIFY(roster.refused.isEmpty());
        PgConnection owner = cluster.owner();
        QVERIFY(ImportRoster(owner, roster.lines).ok);
        pupil = Count(owner, "SELECT id FROM morepo1.pupils WHERE name = $1", {QStringLiteral("あおき はな")});
        otherPupil = Count(owner, "SELECT id FROM morepo1.pupils WHERE name = $1", {QStringLiteral("いとう")});
        // Count gives -1 for a failed query, so a broken lookup stops the run here and not in each
        // test that uses the ids.
        QVERIFY(pupil > 0 && otherPupil > 0);
    }

    // The set is in the outbox before the link starts and wake is not called, so start itself has
    // to pick up what is waiting.
    void storedOnlineWithItsTenProblems()
    {
        usePc();
        QTemporaryDir pc;
        Outbox outbox(pc.filePath("SchoolOutbox.jsonl"));
        SchoolSet set = MakeSet(pupil, 3, true, true, QDateTime::currentDateTime());
        // Double quotes, a backslash and single quotes pass through the outbox file and the
        // database; the question read back below must be the same text.
        set.problems[0].question = QStringLiteral("\"くま\" が 3\\びき, 'ねこ'");
        QVERIFY(outbox.append(set));
        auto link = Link(outbox, pc.path());
        link->start();
        QVERIFY(link->waitUntilSent(10s));
        QVERIFY(outbox.sets().isEmpty());
        PgConnection owner = cluster.owner();
        // The stamp is compared on the server as a moment in time. toOffsetFromUtc makes Qt write
        // the offset into the text; a plain local time would carry none and be read in the zone of
        // the database session. The result is column 8.
        const PgResult row = owner.exec("SELECT pupil_id, kind, mode, answered, correct, seconds, passed, pc_name, "
                                        "pc_stamp = $2::timestamptz FROM morepo1.sets WHERE uuid = $1::uuid",
                                        {set.uuid, set.stamp.toOffsetFromUtc(set.stamp.offsetFromUtc()).toString(Qt::ISODateWithMs)});
        QCOMPARE(row.rows(), 1);
        QCOMPARE(row.number(0, 0), pupil);
        QCOMPARE(row.number(0, 1), 3);
        QCOMPARE(row.text(0, 2), QStringLiteral("test"));
        QCOMPARE(row.number(0, 4), 9);
        QCOMPARE(row.number(0, 5), 95);
        QVERIFY(row.flag(0, 6));
        QCOMPARE(row.text(0, 7), QStringLiteral("pc-1"));
        QVERIFY(row.flag(0, 8));
        // Ordered by number, row 0 is problems[0] and row 9 the tenth problem, the one MakeSet
        // answers wrong.
        const PgResult problems = owner.exec("SELECT number, question, right_answer, given_answer, is_right "
                                             "FROM morepo1.set_problems WHERE set_uuid = $1::uuid ORDER BY number",
                                             {set.uuid});
        QCOMPARE(problems.rows(), 10);
        QCOMPARE(problems.text(0, 1), set.problems[0].question);
        QCOMPARE(problems.text(9, 2), QStringLiteral("11"));
        QCOMPARE(problems.text(9, 3), QStringLiteral("7"));
        QVERIFY(!problems.flag(9, 4));
        QVERIFY(problems.flag(8, 4));
    }

    // Offline: kept in the outbox, counted there; sent when the server is
    // back, by the same run or by the next start.
    void storedOfflineAndSentWhenTheServerIsBack_data()
    {
        // The two rows share everything up to the server's return, then differ in whether the
        // first link lives on or a new one takes over its outbox.
        QTest::addColumn<bool>("nextStart");
        QTest::newRow("the same run retries") << false;
        QTest::newRow("the next start sends") << true;
    }

    // Starts with an address that cannot be reached, checks what is kept, told and counted, then
    // switches to the real server and expects the set there once, with its ten problems.
    void storedOfflineAndSentWhenTheServerIsBack()
    {
        QFETCH(bool, nextStart);
        // The extra lines send the connection to port 1 of this machine, where no database
        // answers, so the attempt ends as Unreachable.
        cluster.useService(home.path(), "pc_room1", "host=127.0.0.1\nport=1\n");
        QTemporaryDir pc;
        Outbox outbox(pc.filePath("SchoolOutbox.jsonl"));
        QString trouble;
        // The hook writes trouble while the link works in the background, so both sides take this
        // mutex. It is declared before the link, as is trouble, because the hook refers to both.
        std::mutex told;
        auto link = std::make_unique<SchoolLink>(outbox, pc.filePath("SchoolRoster.json"),
                                                 SchoolHooks{[&](const QString &text) {
                                                                 const std::lock_guard<std::mutex> lock(told);
                                                                 trouble = text;
                                                             },
                                                             {}, {}});
        link->setRetryWaits(20ms, 100ms);
        link->start();
        const SchoolSet set = MakeSet(pupil, 5, true, true, QDateTime::currentDateTime());
        QVERIFY(outbox.append(set));
        // The link was started with an empty outbox, so it is told that a set has been added.
        link->wake();
        // Here the wait has to run out. Half a second against retry waits of 20 to 100 ms leaves
        // time for a failed attempt, so the hook has been called before trouble is read.
        QVERIFY(!link->waitUntilSent(500ms));
        QCOMPARE(outbox.sets().size(), 1);
        {
            // The block lets go of the mutex before the waits below; the hook needs it, and
            // holding it on would stall a link that has something to tell.
            const std::lock_guard<std::mutex> lock(told);
            QCOMPARE(trouble, ConnectFailureText(ConnectFailure::Unreachable));
        }
        // Counted while it waits: the island moves by it.
        QCOMPARE(SchoolTallies(pupil, {}, outbox.sets()).Position, qint16(5));
        if (nextStart) {
            // The first link is gone before the real server is set, so it cannot have sent the
            // set, and two links do not work on one outbox.
            link.reset();
            usePc();
            link = Link(outbox, pc.path());
            link->start();
        } else {
            // No wake here: the running link has to find the server again through its own retries.
            usePc();
        }
        QVERIFY(link->waitUntilSent(10s));
        QVERIFY(outbox.sets().isEmpty());
        PgConnection owner = cluster.owner();
        QCOMPARE(Count(owner, "SELECT count(*) FROM morepo1.sets WHERE uuid = $1::uuid", {set.uuid}), 1);
        QCOMPARE(Count(owner, "SELECT count(*) FROM morepo1.set_problems WHERE set_uuid = $1::uuid", {set.uuid}), 10);
    }

    // The second SendSet must also answer Stored. A sender that lost the first answer can then
    // take the set out of its outbox as usual, and the uuid keeps it to one row.
    void theSameSetSentTwiceIsStoredOnce()
    {
        usePc();
        const SchoolSet set = MakeSet(pupil, 2, false, true, QDateTime::currentDateTime());
        PgConnection conn = ConnectToSchool().conn;
        QCOMPARE(SchoolLink::SendSet(conn, set), SchoolLink::Sent::Stored);
        QCOMPARE(SchoolLink::SendSet(conn, set), SchoolLink::Sent::Stored);
        // A removal cut off by a kill leaves the sent set in the outbox, even twice.
        QTemporaryDir pc;
        Outbox outbox(pc.filePath("SchoolOutbox.jsonl"));
        // The set is on the server already and now waits twice more. The outbox must still empty,
        // with one set and ten problems stored at the end.
        QVERIFY(outbox.append(set));
        QVERIFY(outbox.append(set));
        auto link = Link(outbox, pc.path());
        link->start();
        QVERIFY(link->waitUntilSent(10s));
        PgConnection owner = cluster.owner();
        QCOMPARE(Count(owner, "SELECT count(*) FROM morepo1.sets WHERE uuid = $1::uuid", {set.uuid}), 1);
        QCOMPARE(Count(owner, "SELECT count(*) FROM morepo1.set_problems WHERE set_uuid = $1::uuid", {set.uuid}), 10);
    }

    // A refusal must not block the queue. The refused set is appended first, so the good one
    // arrives only if the link moves past it.
    void aSetTheServerRefusesIsKeptAsideAndTheRestGoes()
    {
        usePc();
        QTemporaryDir pc;
        Outbox outbox(pc.filePath("SchoolOutbox.jsonl"));
        // No pupil has the id 999999, so the server cannot store this set for anyone.
        const SchoolSet gone = MakeSet(999999, 1, true, true, QDateTime::currentDateTime());
        const SchoolSet fine = MakeSet(pupil, 1, true, false, QDateTime::currentDateTime());
        QVERIFY(outbox.append(gone));
        QVERIFY(outbox.append(fine));
        auto link = Link(outbox, pc.path());
        link->start();
        // True means that nothing is left waiting, not that everything was stored: the refused set
        // has left the outbox too.
        QVERIFY(link->waitUntilSent(10s));
        QVERIFY(outbox.sets().isEmpty());
        // Refused sets go to a second file in the folder of the outbox, in the same format, so an
        // Outbox can read them back whole.
        QCOMPARE(Outbox(pc.filePath("SchoolRefused.jsonl")).sets(), QList<SchoolSet>{gone});
        PgConnection owner = cluster.owner();
        QCOMPARE(Count(owner, "SELECT count(*) FROM morepo1.sets WHERE uuid = $1::uuid", {fine.uuid}), 1);
    }

    // One child at two PCs at once: every set of both is stored, and either PC
    // counts them all by the one rule.
    void twoPcsWithTheSameChildAtOnce()
    {
        usePc();
        PgConnection owner = cluster.owner();
        // The problems go first, because they are found through their sets; with the sets deleted
        // the subquery would match nothing. The clean start makes the totals of 30 and 300 exact.
        owner.exec("DELETE FROM morepo1.set_problems WHERE set_uuid IN (SELECT uuid FROM morepo1.sets WHERE pupil_id = $1)", {otherPupil});
        owner.exec("DELETE FROM morepo1.sets WHERE pupil_id = $1", {otherPupil});
        QTemporaryDir a, b;
        Outbox outboxA(a.filePath("SchoolOutbox.jsonl")), outboxB(b.filePath("SchoolOutbox.jsonl"));
        auto linkA = Link(outboxA, a.path());
        auto linkB = Link(outboxB, b.path());
        linkA->start();
        linkB->start();
        QList<SchoolSet> all;
        const QDateTime start = QDateTime::currentDateTime();
        // PC a stamps its sets at 0, 2, 4 seconds and so on, PC b at 1, 3, 5. For i = 0, a stores
        // a failed test of kind 1 and b a passed test of kind 8 one second later. No two stamps
        // are equal.
        for (int i = 0; i < 15; ++i) {
            const SchoolSet atA = MakeSet(otherPupil, i % 25 + 1, true, i % 3 != 0, start.addSecs(2 * i), "pc-a");
            const SchoolSet atB = MakeSet(otherPupil, (i + 7) % 25 + 1, i % 2 == 0, true, start.addSecs(2 * i + 1), "pc-b");
            QVERIFY(outboxA.append(atA));
            linkA->wake();
            QVERIFY(outboxB.append(atB));
            linkB->wake();
            // Appending a's set before b's keeps the list in stamp order, which the count below
            // relies on.
            all << atA << atB;
        }
        QVERIFY(linkA->waitUntilSent(20s));
        QVERIFY(linkB->waitUntilSent(20s));
        QCOMPARE(Count(owner, "SELECT count(*) FROM morepo1.sets WHERE pupil_id = $1", {otherPupil}), 30);
        QCOMPARE(Count(owner, "SELECT count(*) FROM morepo1.set_problems p JOIN morepo1.sets s ON s.uuid = p.set_uuid "
                              "WHERE s.pupil_id = $1", {otherPupil}), 300);
        // The expected record is counted here with CountRecord, oldest set first. The order
        // matters, since the place on the island follows the sets one after another.
        PlayerRecord expected;
        for (const SchoolSet &set : all)
            CountRecord(expected, AsHistory(set));
        std::optional<QList<ServerSetRow>> rows;
        std::mutex m;
        std::condition_variable answered;
        // Kept apart from rows, because an answer may also be an empty optional. The wait ends on
        // done, and the check after it tells the two cases apart.
        bool done = false;
        linkA->askPupilSets(otherPupil, [&](std::optional<QList<ServerSetRow>> r) {
            const std::lock_guard<std::mutex> lock(m);
            rows = std::move(r);
            done = true;
            answered.notify_all();
        });
        std::unique_lock<std::mutex> lock(m);
        // If the answer came before the lock was taken, done is already true and the wait returns
        // at once, so an early notification is not lost.
        QVERIFY(answered.wait_for(lock, 10s, [&] { return done; }));
        QVERIFY(rows);
        QCOMPARE(rows->size(), 30);
        QCOMPARE(SchoolTallies(otherPupil, *rows, {}), expected);
        // A set both sent and still in the outbox (its removal cut off) counts once.
        QCOMPARE(SchoolTallies(otherPupil, *rows, {all.first(), all.last()}), expected);
        PlayerRecord withOneMore = expected;
        // Stamped at 100 seconds, after the last stored set at 2 * 14 + 1 = 29, so it counts last,
        // just as it is added to the expected record.
        const SchoolSet waiting = MakeSet(otherPupil, 25, true, true, start.addSecs(100));
        CountRecord(withOneMore, AsHistory(waiting));
        // One set is new and one is already among the rows from the server: the record may grow by
        // the first alone.
        QCOMPARE(SchoolTallies(otherPupil, *rows, {waiting, all.first()}), withOneMore);
    }

    // The roster a PC reads is kept on the PC, and read back the same when the server is away.
    void theRosterIsKeptOnThePc()
    {
        usePc();
        QTemporaryDir pc;
        Outbox outbox(pc.filePath("SchoolOutbox.jsonl"));
        SchoolRoster heard;
        std::mutex m;
        auto link = std::make_unique<SchoolLink>(outbox, pc.filePath("SchoolRoster.json"),
                                                 SchoolHooks{{}, [&](const SchoolRoster &roster) {
                                                                 const std::lock_guard<std::mutex> lock(m);
                                                                 heard = roster;
                                                             },
                                                             {}});
        link->start();
        // The outbox is empty, but the checks below need the roster to have been read and written
        // to its file by the time this returns.
        QVERIFY(link->waitUntilSent(10s));
        // The link goes first, so its hook no longer writes to heard while it is compared without
        // the mutex. LoadRosterCache is given a path and no connection.
        link.reset();
        const std::optional<SchoolRoster> kept = LoadRosterCache(pc.filePath("SchoolRoster.json"));
        QVERIFY(kept);
        QCOMPARE(*kept, heard);
        QVERIFY(kept->classes.size() >= 2);
        // Nobody has changed the settings in this database, so these are the starting values: a
        // pass mark of 60 and the kinds in their own order, the 25th in the last place.
        QCOMPARE(kept->classes.first().settings.passMark, 60);
        QCOMPARE(kept->classes.first().settings.kindOrder[24], 25);
        QVERIFY(std::any_of(kept->pupils.begin(), kept->pupils.end(),
                            [](const SchoolPupil &p) { return p.name == QStringLiteral("あおき はな"); }));
    }

    // Names as written, whatever they hold, or refused whole.
    void namesAreStoredAsWrittenOrTheFileIsRefused()
    {
        const QString quoted = QStringLiteral("O'Brien \"ジョー\" \\ 太郎");
        // 200 characters is the longest name taken; 201 are refused in the table further down.
        // Each of these takes three bytes in UTF-8, 600 in all, so the limit counts characters and
        // not bytes.
        const QString longest = QString(200, QChar(0x3042));
        QByteArray csv = "\xEF\xBB\xBF" "クラス,名前,よみ\r\n";
        // In CSV a quote inside a quoted field is doubled, so this field must read back as the
        // text in quoted. The empty last field is a missing reading.
        csv += "3くみ,\"O'Brien \"\"ジョー\"\" \\ 太郎\",\r\n";
        csv += "3くみ," + longest.toUtf8() + ",あ\r\n";
        RosterFile roster = ReadRosterCsv(csv);
        QVERIFY(roster.refused.isEmpty());
        // Two lines and not three: the Japanese header is known as one, even behind the byte order
        // mark.
        QCOMPARE(roster.lines.size(), 2);
        QCOMPARE(roster.lines[0].name, quoted);
        PgConnection owner = cluster.owner();
        const RosterImport imported = ImportRoster(owner, roster.lines);
        QVERIFY2(imported.ok, qPrintable(imported.error));
        QCOMPARE(imported.pupilsAdded, 2);
        usePc();
        // The owner wrote the names; they are read back through the role of a PC, the way the
        // program in the classroom gets them.
        PgConnection pc = ConnectToSchool().conn;
        const std::optional<SchoolRoster> read = ReadRoster(pc);
        QVERIFY(read);
        QStringList names;
        for (const SchoolPupil &p : read->pupils)
            names << p.name;
        QVERIFY(names.contains(quoted));
        QVERIFY(names.contains(longest));
        // The same file again adds nothing and refuses nothing.
        const RosterImport again = ImportRoster(owner, ReadRosterCsv(csv).lines);
        QVERIFY(again.ok);
        QCOMPARE(again.pupilsAdded, 0);
        QCOMPARE(again.pupilsPresent, 2);
    }

    // The bytes are CP932 and nothing says so; ReadRosterCsv has to find out by itself. 髙 and ①
    // are in CP932 but not in plain Shift JIS. There is no header, so the first line must count as
    // a pupil.
    void aShiftJisRosterIsRead()
    {
        const QByteArray csv = ToCp932(QStringLiteral("1くみ,山田 太郎,やまだ たろう\r\n1くみ,髙橋 ①子,\r\n"));
        const RosterFile roster = ReadRosterCsv(csv);
        QVERIFY(roster.refused.isEmpty());
        QCOMPARE(roster.lines.size(), 2);
        QCOMPARE(roster.lines[0].name, QStringLiteral("山田 太郎"));
        QCOMPARE(roster.lines[0].reading, QStringLiteral("やまだ たろう"));
        QCOMPARE(roster.lines[1].name, QStringLiteral("髙橋 ①子"));
    }

    void refusedLinesAreNamedAndNothingIsImported_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");
        // One character more than the longest name that namesAreStoredAsWrittenOrTheFileIsRefused
        // stores.
        QTest::newRow("201 characters") << "4くみ," + QString(201, QChar(0x3042)).toUtf8() << QStringLiteral("長すぎます");
        QTest::newRow("no name") << QByteArray("4くみ,,") << QStringLiteral("名前がありません");
        QTest::newRow("no class") << QByteArray(",はな,") << QStringLiteral("クラスがありません");
        QTest::newRow("bytes of no encoding") << QByteArray("4くみ,\xff\xfe\xfd,") << QStringLiteral("読めない");
        QTest::newRow("reading not kana") << QByteArray("4くみ,はな,hana") << QStringLiteral("ひらがな");
        QTest::newRow("four fields") << QByteArray("4くみ,はな,はな,x") << QStringLiteral("欄の数が 4");
        QTest::newRow("quote left open") << QByteArray("4くみ,\"はな,") << QStringLiteral("閉じていません");
        QTest::newRow("a control character") << QByteArray("4くみ,は\x01な,") << QStringLiteral("制御文字");
        QTest::newRow("the same name twice") << QByteArray("4くみ,よしだ,") << QStringLiteral("2行目と同じ");
    }

    void refusedLinesAreNamedAndNothingIsImported()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        const QByteArray csv = "class,name,reading\n4くみ,よしだ,よしだ\n" + line + "\n4くみ,もり,\n";
        const RosterFile roster = ReadRosterCsv(csv);
        QCOMPARE(roster.refused.size(), 1);
        QCOMPARE(roster.refused[0].line, 3);
        QVERIFY2(roster.refused[0].reason.contains(reason), qPrintable(roster.refused[0].reason));
    }

    // The set captured where it is stored: its ten problems with the child's answers.
    void aFinishedSetCarriesItsTenProblems()
    {
        StudySet set;
        set.begin(7, StudyMode::Test, 60);
        // StudySet counts its problems from 1 and SchoolSet from 0, so problem 4 here is
        // problems[3] below.
        for (int n = 1; n <= StudySet::Size; ++n) {
            set.problem(n).kind = 7;
            set.problem(n).question = QStringLiteral("%1 と 3 で □").arg(n);
            set.problem(n).correct(1) = QString::number(n + 3);
            Answer answer;
            // The answer is 0 for n = 4 and n = 8 and right for the others, which gives 8 correct
            // out of 10.
            answer.part(1) = QString::number(n % 4 == 0 ? 0 : n + 3);
            set.give(n, answer);
            set.mark(n);
        }
        set.setAnswered(10);
        set.setElapsedSeconds(61);
        const SchoolSet school = set.schoolSet(set.passed(), 12);
        QCOMPARE(school.pupil, 12);
        QCOMPARE(school.kind, 7);
        QCOMPARE(school.correct, 8);
        QVERIFY(school.passed);
        QCOMPARE(school.seconds, 61);
        QVERIFY(!QUuid::fromString(school.uuid).isNull());
        QCOMPARE(school.problems[3].question, QStringLiteral("4 と 3 で □"));
        QCOMPARE(school.problems[3].right, QStringLiteral("7"));
        QCOMPARE(school.problems[3].given, QStringLiteral("0"));
        QVERIFY(!school.problems[3].isRight);
        QVERIFY(school.problems[4].isRight);
        // The set goes through its text form and back and must compare equal as a whole. Decoding
        // gives an optional, so the expected value is wrapped in one.
        QCOMPARE(DecodeSchoolSet(EncodeSchoolSet(school)), std::optional<SchoolSet>(school));
    }
};

// The guiless main starts an application object without a window system, so the test can run on a
// machine with no display.
QTEST_GUILESS_MAIN(TestSchoolSets)
#include "tst_school_sets.moc"
