// The data files: record layouts, the load with its recount, the stored history
// and the players written back.
#include "core/AppState.h"
#include "core/BackgroundSync.h"
#include "core/DataFiles.h"
#include "core/DataLoad.h"
#include "core/Module1.h"
#include "core/PlayersFile.h"
#include "core/Tallies.h"
#include "core/TextCodec.h"
#include "core/WholeFile.h"
#include "tests/common/FullDisk.h"
#include "tests/common/CoreEnvironment.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <QtEndian>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <unistd.h>

namespace {

// A set's record as the set stores it, at 21:05:03 on 1 June 2026.
HistoryRecord SetRecord(StudyMode mode, int kind, bool passed, int answered = 10, int correct = 10, int seconds = 0)
{
    HistoryRecord h;
    h.Mode = mode;
    h.Kind = qint16(kind);
    h.Stamp = QStringLiteral("20260601 210503 ");
    h.ProblemCount = 10;
    h.Answered = qint16(answered);
    h.Correct = qint16(correct);
    h.Seconds = qint16(seconds);
    h.Passed = passed;
    return h;
}

QByteArray Ints(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) {
        char b[2];
        qToLittleEndian<qint16>(qint16(v), b);
        out.append(b, 2);
    }
    return out;
}

QByteArray PlayerBytes(const QString &name, std::initializer_list<int> head, std::initializer_list<int> tallies)
{
    return Ints(head) + Ints({12}) + ToCp932(name).leftJustified(12, ' ') + Ints(tallies);
}

// The disk's own pace, for the syncs that run behind the child's click.
std::atomic<bool> diskMayFinish{true};
std::atomic<int> syncsEnded{0};

int SlowDisk(int fd)
{
    for (int i = 0; i < 5000 && !diskMayFinish; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++syncsEnded;
    return ::fdatasync(fd);
}

int FailingDisk(int)
{
    errno = EIO;
    return -1;
}

QByteArray History(int mode, int kind, int passed, int correct = 10)
{
    return Ints({mode, kind}) + QByteArray("20260601 090000 ") + Ints({10, 10, correct, 300, passed});
}

}  // namespace

class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    void playerRecordLayout()
    {
        PlayerRecord p;
        p.Reserved = 7;
        p.Laps = 1;
        p.Position = 3;
        p.Name = QStringLiteral("はなこ");
        p.PracticeTaken = 4;
        p.PracticePassed = 2;
        p.TestsTaken = 5;
        p.TestsPassed = 3;
        const QByteArray bytes = EncodePlayer(p);
        QCOMPARE(bytes, PlayerBytes(QStringLiteral("はなこ"), {7, 1, 3}, {4, 2, 5, 3}));
        QCOMPARE(bytes.size(), PlayerRecordLength);
        QCOMPARE(DecodePlayer(bytes).Name, QStringLiteral("はなこ      "));
    }

    void namesKeepTheWindowsCharacters()
    {
        // ～ and ① have no form in strict Shift-JIS but do in code page 932.
        PlayerRecord p;
        p.Name = QStringLiteral("①～");
        QCOMPARE(EncodePlayer(p).mid(8, 4), QByteArray("\x87\x40\x81\x60"));
        QCOMPARE(DecodePlayer(EncodePlayer(p)).Name.trimmed(), QStringLiteral("①～"));
    }

    void shortNameLengthPrefix()
    {
        // A name stored with fewer than 12 bytes has its counts right after it.
        const QByteArray bytes = Ints({0, 0, 0, 4}) + QByteArray("abcd") + Ints({1, 2, 3, 4}) + QByteArray(8, '\0');
        const PlayerRecord p = DecodePlayer(bytes);
        QCOMPARE(p.Name, QStringLiteral("abcd"));
        QCOMPARE(p.TestsPassed, qint16(4));
    }

    void playerCount_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << 0 << 0 << 0;
        QTest::newRow("two") << 2 << 0 << 2;
        QTest::newRow("seven records, five players") << 7 << 0 << 5;
        QTest::newRow("torn last record") << 2 << 13 << 2;
    }
    void playerCount()
    {
        QFETCH(int, records);
        QFETCH(int, extraBytes);
        QFETCH(int, count);
        CoreEnvironment env;
        QByteArray bytes;
        for (int i = 0; i < records; ++i)
            bytes += PlayerBytes(QStringLiteral("p%1").arg(i), {0, 0, 0}, {0, 0, 0, 0});
        bytes += QByteArray(extraBytes, 'x');
        env.writeFile(QStringLiteral("Player1.dat"), bytes);
        LoadData();
        QCOMPARE(int(App().PlayerCount), count);
    }

    // The players file is created empty; the shipped files are not made up:
    // the places built into the program and the kinds' own order stand in, and
    // the guardian is told which files are missing.
    void missingFiles()
    {
        CoreEnvironment env;
        LoadData();
        QCOMPARE(int(App().PlayerCount), 0);
        QVERIFY(QFile::exists(env.path(QStringLiteral("Player1.dat"))));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("place1.dat"))));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Order1.dat"))));
        QFile shipped(QStringLiteral(":/shipped/place1.dat"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray places = shipped.readAll();
        QCOMPARE(places.size(), 25 * PlaceRecordLength);
        QCOMPARE(App().Places[1], DecodePlace(places.left(6)));
        QCOMPARE(App().Places[25], DecodePlace(places.mid(24 * 6)));
        for (int i = 1; i <= 25; ++i)
            QCOMPARE(int(App().KindOrder[i].Kind), i);
        QCOMPARE(App().MissingFiles, (QStringList{QStringLiteral("島の場所のファイル（place1.dat）"),
                                                  QStringLiteral("出題順のファイル（Order1.dat）")}));
        QVERIFY(App().StartNotes.isEmpty());
    }

    void placesAndOrderLoad()
    {
        CoreEnvironment env;
        QByteArray places, order;
        for (int i = 1; i <= 26; ++i)
            places += Ints({0, 100 * i, 50 * i});
        for (int i = 1; i <= 25; ++i)
            order += Ints({9, 26 - i});
        env.writeFile(QStringLiteral("place1.dat"), places);
        env.writeFile(QStringLiteral("Order1.dat"), order + QByteArray("\x01", 1));
        LoadData();
        QCOMPARE(App().Places[25], (PlaceRecord{0, 2500, 1250}));
        QCOMPARE(App().KindOrder[1], (OrderRecord{9, 25}));
        QCOMPARE(App().KindOrder[25], (OrderRecord{9, 1}));
    }

    void recount_data()
    {
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<QList<int>>("tallies");  // Laps, Position, PracticeTaken, PracticePassed, TestsTaken, TestsPassed
        QByteArray sevenThenFail;
        for (int k = 1; k <= 7; ++k)
            sevenThenFail += History(1, k, -1);
        sevenThenFail += History(1, 8, 0, 3);
        QTest::newRow("passed 1..7, failed 8") << sevenThenFail << QList<int>{0, 7, 0, 0, 8, 7};
        QTest::newRow("lap ends on start") << (History(1, 24, -1) + History(1, 25, -1)) << QList<int>{1, 0, 0, 0, 2, 2};
        QTest::newRow("after a lap") << (History(1, 25, -1) + History(1, 1, -1) + History(1, 25, -1) + History(1, 1, -1))
                                     << QList<int>{2, 1, 0, 0, 4, 4};
        QTest::newRow("practice never moves") << (History(1, 3, -1) + History(2, 25, -1) + History(2, 9, 0))
                                              << QList<int>{0, 3, 2, 1, 1, 1};
        QTest::newRow("other modes and torn tail") << (History(7, 5, -1) + History(1, 2, -1) + QByteArray(29, '\x01'))
                                                   << QList<int>{0, 2, 0, 0, 1, 1};
        QTest::newRow("no history") << QByteArray() << QList<int>{0, 0, 0, 0, 0, 0};
        // A damaged record never becomes the place: the next test can be made.
        QTest::newRow("kinds and modes out of range")
            << (History(1, 4, -1) + History(1, 9999, -1) + History(1, 0, -1) + History(2, 26, -1) + History(0, 5, -1))
            << QList<int>{0, 4, 0, 0, 1, 1};
    }
    void recount()
    {
        QFETCH(QByteArray, history);
        QFETCH(QList<int>, tallies);
        CoreEnvironment env;
        env.writeFile(QStringLiteral("Player1.dat"), PlayerBytes(QStringLiteral("たろう"), {5, 9, 9}, {9, 9, 9, 9}));
        env.writeFile(QStringLiteral("Kiroku10.dat"), history);
        LoadData();
        const PlayerRecord &p = App().Players[1];
        QCOMPARE((QList<int>{p.Laps, p.Position, p.PracticeTaken, p.PracticePassed, p.TestsTaken, p.TestsPassed}), tallies);
        QCOMPARE(p.Reserved, qint16(5));
        QCOMPARE(p.Name.trimmed(), QStringLiteral("たろう"));
    }

    void damagedFilesNeverCrash()
    {
        CoreEnvironment env;
        QByteArray noise;
        for (int i = 0; i < 1001; ++i)
            noise += char((i * 7919 + 13) % 256);
        for (const char *name : {"Player1.dat", "Kiroku10.dat", "Kiroku11.dat", "place1.dat", "Order1.dat"})
            env.writeFile(QString::fromLatin1(name), noise);
        LoadData();
        QCOMPARE(int(App().PlayerCount), 5);
        QCOMPARE(ReadHistory(1).size(), 1001 / 30);
    }

    void damagedRecordsAreCountedForTheGuardian()
    {
        CoreEnvironment env;
        env.writeFile(QStringLiteral("Player1.dat"), PlayerBytes(QStringLiteral("たろう"), {0, 0, 0}, {0, 0, 0, 0}));
        env.writeFile(QStringLiteral("Kiroku10.dat"), History(1, 1, -1) + History(1, 9999, -1) + History(9, 2, 0));
        LoadData();
        QCOMPARE(App().StartNotes,
                 QStringList{QStringLiteral("たろうさんの記録ファイル（Kiroku10.dat）に、こわれた記録が2件あります。"
                                            "その記録は数えません。")});
        QCOMPARE(App().Players[1].Position, qint16(1));
    }

    void tallisStopAt32767()
    {
        QByteArray many;
        for (int i = 0; i < 32770; ++i)
            many += History(2, 3, -1);
        PlayerRecord p;
        QCOMPARE(RecountTallies(many, &p), 0);
        QCOMPARE(p.PracticeTaken, qint16(32767));
        QCOMPARE(p.PracticePassed, qint16(32767));
    }

    // A name byte that is no code page 932 character shows as U+FFFD and is
    // written back as stored, also a lead byte cut off at the 12th byte; a
    // new name is written as typed.
    void namesKeepTheirStoredBytes()
    {
        const QByteArray stored = QByteArray("\x82\xa0\xff" "abcdefgh\x82", 12);
        const QByteArray record = Ints({0, 0, 0, 12}) + stored + Ints({0, 0, 0, 0});
        PlayerRecord p = DecodePlayer(record);
        QVERIFY(p.Name.contains(QChar::ReplacementCharacter));
        QVERIFY(p.Name.startsWith(QStringLiteral("あ")));
        QCOMPARE(EncodePlayer(p), record);
        p.Name = QStringLiteral("ゆき        ");
        QCOMPARE(EncodePlayer(p).mid(8, 12), ToCp932(QStringLiteral("ゆき")) + QByteArray(8, ' '));
    }

    void aCutNeverSplitsACharacter()
    {
        PlayerRecord p;
        p.Name = QStringLiteral("abcdefghijkあ");  // 11 + 2 bytes
        QCOMPARE(EncodePlayer(p).mid(8, 12), QByteArray("abcdefghijk "));
    }

    // A whole-file write that cannot put every byte down, or cannot replace
    // the file, leaves the old file and no temporary file behind.
    void wholeFileKeepsTheOldFileOnFailure_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("disk full in the middle") << QStringLiteral("full");
        QTest::newRow("a folder where the file is") << QStringLiteral("folder");
        QTest::newRow("the folder is a file") << QStringLiteral("parent");
    }
    void wholeFileKeepsTheOldFileOnFailure()
    {
        QFETCH(QString, failure);
        CoreEnvironment env;
        const QByteArray old = QByteArray(100, 'o');
        QString path = env.path(QStringLiteral("Order1.dat"));
        if (failure == QLatin1String("folder")) {
            QVERIFY(QDir(env.programDir()).mkpath(QStringLiteral("Order1.dat/inside")));
        } else if (failure == QLatin1String("parent")) {
            env.writeFile(QStringLiteral("plain"), old);
            path = env.path(QStringLiteral("plain/Order1.dat"));
        } else {
            env.writeFile(QStringLiteral("Order1.dat"), old);
        }
        {
            std::unique_ptr<FullDisk> full(failure == QLatin1String("full") ? new FullDisk : nullptr);
            QVERIFY(!WriteWholeFile(path, QByteArray(4000, 'n')));
        }
        if (failure == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(env.readFile(failure == QLatin1String("parent") ? QStringLiteral("plain") : QStringLiteral("Order1.dat")), old);
        QCOMPARE(QDir(env.programDir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        QVERIFY(WriteWholeFile(env.path(QStringLiteral("new.dat")), "n"));
        QCOMPARE(env.readFile(QStringLiteral("new.dat")), QByteArray("n"));
    }

    // A set that cannot be stored changes neither the history file nor the
    // tallies, and says so.
    void aHistoryThatCannotBeWrittenCountsNothing_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("disk full") << true;
        QTest::newRow("a folder where the history is") << false;
    }
    void aHistoryThatCannotBeWrittenCountsNothing()
    {
        QFETCH(bool, full);
        CoreEnvironment env;
        const QByteArray stored = History(1, 1, -1) + QByteArray(7, 'x');
        env.writeFile(QStringLiteral("Player1.dat"), PlayerBytes(QStringLiteral("ゆき"), {0, 0, 0}, {0, 0, 0, 0}));
        env.writeFile(QStringLiteral("Kiroku10.dat"), stored);
        LoadData();
        if (!full) {
            QFile::remove(env.path(QStringLiteral("Kiroku10.dat")));
            QVERIFY(QDir(env.programDir()).mkpath(QStringLiteral("Kiroku10.dat/inside")));
        }
        AppState &app = App();
        const PlayerRecord before = app.Players[1];
        app.CurrentPlayer = 1;
        app.CurrentMode = StudyMode::Test;
        app.CurrentKind = 2;
        {
            std::unique_ptr<FullDisk> disk(full ? new FullDisk : nullptr);
            QVERIFY(!AppendHistory(1, SetRecord(StudyMode::Test, 2, true)));
        }
        QVERIFY(app.Players[1] == before);
        if (full)
            QCOMPARE(env.readFile(QStringLiteral("Kiroku10.dat")), stored);  // byte for byte, torn tail and all
    }

    // The click does not wait for the disk: the record is in the file and
    // counted while its sync still runs, and the wait at the end sees it done.
    void aSetCountsWithoutWaitingForTheDisk()
    {
        CoreEnvironment env;
        env.writeFile(QStringLiteral("Player1.dat"), PlayerBytes(QStringLiteral("ゆき"), {0, 0, 0}, {0, 0, 0, 0}));
        LoadData();
        diskMayFinish = false;
        syncsEnded = 0;
        SetSyncStepForTests(&SlowDisk);
        int failures = 0;
        QVERIFY(AppendHistory(1, SetRecord(StudyMode::Test, 4, true), [&failures] { ++failures; }));
        QCOMPARE(syncsEnded.load(), 0);
        QCOMPARE(ReadHistory(1).size(), 1);
        QCOMPARE(App().Players[1].Position, qint16(4));
        diskMayFinish = true;
        WaitForBackgroundSyncs();
        SetSyncStepForTests(nullptr);
        QCOMPARE(syncsEnded.load(), 1);
        QCOMPARE(failures, 0);
    }

    // A sync that fails is told once, on the window thread: by the event loop
    // while the program runs, or by the wait at its end, whichever comes first.
    void aSyncThatFailsIsToldOnce_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("while the program runs") << true;
        QTest::newRow("at the end") << false;
    }
    void aSyncThatFailsIsToldOnce()
    {
        QFETCH(bool, running);
        CoreEnvironment env;
        App().PlayerCount = App().CurrentPlayer = 1;
        SetSyncStepForTests(&FailingDisk);
        QList<bool> onWindowThread;
        QVERIFY(AppendHistory(1, SetRecord(StudyMode::Practice, 3, true), [&onWindowThread] {
            onWindowThread << (QThread::currentThread() == QCoreApplication::instance()->thread());
        }));
        if (running)
            QTRY_COMPARE(onWindowThread.size(), 1);
        WaitForBackgroundSyncs();
        QCoreApplication::processEvents();  // a queued call left over finds nothing more to tell
        SetSyncStepForTests(nullptr);
        QCOMPARE(onWindowThread, QList<bool>{true});
        QCOMPARE(ReadHistory(1).size(), 1);  // the bytes stay: nothing else is lost by the failure
    }

    // What a killed program leaves is tidied at the next start when it is
    // provably nobody's only copy; a history whose delete never stood goes back.
    void leftoversOfAKill()
    {
        CoreEnvironment env;
        QByteArray two;
        for (const char *name : {"a", "b"})
            two += PlayerBytes(QString::fromLatin1(name), {0, 0, 0}, {0, 0, 0, 0});
        env.writeFile(QStringLiteral("Player1.dat"), two);
        env.writeFile(QStringLiteral("Player1.dat.Ab12Cd"), "torn");
        env.writeFile(QStringLiteral("Order1.dat.x9Y8z7"), "torn");
        env.writeFile(QStringLiteral("Player1.dat.keep"), "not ours");
        env.writeFile(QStringLiteral("Kiroku10.dat"), History(1, 1, -1));
        env.writeFile(QStringLiteral("Kiroku10.dat.del"), History(1, 9, -1));  // its delete stood: b moved in
        env.writeFile(QStringLiteral("Kiroku11.dat.del"), History(1, 2, -1));  // undo cut off: b's only copy
        env.writeFile(QStringLiteral("Kiroku12.dat.del"), History(1, 3, -1));  // the last place, deleted
        LoadData();
        const QStringList left = QDir(env.programDir()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(left, (QStringList{QStringLiteral("Kiroku10.dat"), QStringLiteral("Kiroku11.dat"),
                                    QStringLiteral("Player1.dat"), QStringLiteral("Player1.dat.keep")}));
        QCOMPARE(env.readFile(QStringLiteral("Kiroku11.dat")), History(1, 2, -1));
        QCOMPARE(App().Players[2].Position, qint16(2));
    }

    // A delete cut off that cannot be finished (its journal cannot be read):
    // no name is shown, nothing is written, the guardian is told.
    void aDeleteThatCannotBeFinishedOpensWithoutWriting()
    {
        CoreEnvironment env;
        const QByteArray players = PlayerBytes(QStringLiteral("A"), {0, 0, 0}, {0, 0, 0, 0})
                                   + PlayerBytes(QStringLiteral("B"), {0, 0, 0}, {0, 0, 0, 0});
        env.writeFile(QStringLiteral("Player1.dat"), players);
        QVERIFY(QDir(env.programDir()).mkpath(QStringLiteral("Player1.dat.new/unreadable")));
        env.writeFile(QStringLiteral("Kiroku10.dat.del"), History(1, 1, -1));
        env.writeFile(QStringLiteral("Kiroku10.dat"), History(1, 2, -1));
        LoadData();
        QCOMPARE(int(App().PlayerCount), 0);
        QVERIFY(App().PlayersUnreadable);
        QCOMPARE(App().StartNotes.size(), 1);
        QVERIFY(App().StartNotes[0].startsWith(QStringLiteral("前回、名前の削除が途中で止まっていて")));
        QVERIFY(!SavePlayers());
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), players);
        QCOMPARE(env.readFile(QStringLiteral("Kiroku10.dat.del")), History(1, 1, -1));
        QCOMPARE(QDir(env.programDir()).entryList(QDir::Files).size(), 3);
    }

    void historyFileNames()
    {
        CoreEnvironment env;
        QCOMPARE(HistoryFileName(1), env.path(QStringLiteral("Kiroku10.dat")));
        QCOMPARE(HistoryFileName(5), env.path(QStringLiteral("Kiroku14.dat")));
    }

    void saveHistoryRecordBytesAndStamp()
    {
        CoreEnvironment env;
        env.clock->start = QDateTime(QDate(2026, 6, 1), QTime(21, 5, 3));
        AppState &app = App();
        app.PlayerCount = 1;
        app.CurrentPlayer = 1;
        app.CurrentMode = StudyMode::Test;
        app.CurrentKind = 4;
        QVERIFY(AppendHistory(1, SetRecord(StudyMode::Test, 4, true, 9, 8, 754)));
        QCOMPARE(env.readFile(QStringLiteral("Kiroku10.dat")),
                 Ints({1, 4}) + QByteArray("20260601 210503 ") + Ints({10, 9, 8, 754, -1}));
        QCOMPARE(app.Players[1].Position, qint16(4));
        QCOMPARE(app.Players[1].TestsTaken, qint16(1));
        QCOMPARE(app.Players[1].TestsPassed, qint16(1));

        app.CurrentMode = StudyMode::Practice;
        QVERIFY(AppendHistory(1, SetRecord(StudyMode::Practice, 4, false, 9, 8, 754)));
        QCOMPARE(env.readFile(QStringLiteral("Kiroku10.dat")).mid(30), Ints({2, 4}) + QByteArray("20260601 210503 ") + Ints({10, 9, 8, 754, 0}));
        QCOMPARE(app.Players[1].PracticeTaken, qint16(1));
        QCOMPARE(app.Players[1].PracticePassed, qint16(0));
    }

    // The file's codes: only -1 is a pass, and a mode other than 1 or 2 is damage.
    void historyCodesDecode_data()
    {
        QTest::addColumn<int>("modeCode");
        QTest::addColumn<int>("passedCode");
        QTest::addColumn<StudyMode>("mode");
        QTest::addColumn<bool>("passed");
        QTest::newRow("passed test") << 1 << -1 << StudyMode::Test << true;
        QTest::newRow("failed practice") << 2 << 0 << StudyMode::Practice << false;
        QTest::newRow("1 is no pass") << 2 << 1 << StudyMode::Practice << false;
        QTest::newRow("mode 0") << 0 << -1 << StudyMode::Unknown << true;
        QTest::newRow("mode 7") << 7 << 0 << StudyMode::Unknown << false;
        QTest::newRow("mode -1") << -1 << -1 << StudyMode::Unknown << true;
    }
    void historyCodesDecode()
    {
        QFETCH(int, modeCode);
        QFETCH(int, passedCode);
        QFETCH(StudyMode, mode);
        QFETCH(bool, passed);
        const HistoryRecord h = DecodeHistory(History(modeCode, 3, passedCode));
        QCOMPARE(h.Mode, mode);
        QCOMPARE(h.Passed, passed);
        if (mode != StudyMode::Unknown && passedCode != 1)  // what the program writes reads back as it was
            QCOMPARE(EncodeHistory(h), History(modeCode, 3, passedCode));
    }

    void saveHistoryOfLastKindCompletesLap()
    {
        CoreEnvironment env;
        AppState &app = App();
        app.PlayerCount = app.CurrentPlayer = 1;
        app.Players[1].Position = 24;
        app.CurrentMode = StudyMode::Test;
        app.CurrentKind = 25;
        QVERIFY(AppendHistory(1, SetRecord(StudyMode::Test, 25, true)));
        QCOMPARE(app.Players[1].Laps, qint16(1));
        QCOMPARE(app.Players[1].Position, qint16(0));
    }

    void saveHistoryAppendsAfterEveryWholeRecord()
    {
        // A record of another mode is not counted in the tallies, yet must survive.
        CoreEnvironment env;
        const QByteArray stored = History(1, 1, -1) + History(3, 1, -1) + History(2, 5, 0);
        env.writeFile(QStringLiteral("Player1.dat"), PlayerBytes(QStringLiteral("a"), {0, 0, 0}, {0, 0, 0, 0}));
        env.writeFile(QStringLiteral("Kiroku10.dat"), stored + QByteArray(7, 'x'));
        LoadData();
        App().CurrentPlayer = 1;
        App().CurrentMode = StudyMode::Practice;
        App().CurrentKind = 6;
        QVERIFY(AppendHistory(1, SetRecord(StudyMode::Practice, 6, false)));
        const QByteArray after = env.readFile(QStringLiteral("Kiroku10.dat"));
        QCOMPARE(after.size(), 4 * 30);
        QCOMPARE(after.left(90), stored);
        QCOMPARE(DecodeHistory(after.mid(90)).Kind, qint16(6));
    }

    void savePlayersAfterDeletion()
    {
        CoreEnvironment env;
        QByteArray three;
        for (const char *name : {"a", "b", "c"})
            three += PlayerBytes(QString::fromLatin1(name), {0, 0, 0}, {0, 0, 0, 0});
        env.writeFile(QStringLiteral("Player1.dat"), three);
        LoadData();
        App().Players[2] = App().Players[3];
        App().PlayerCount = 2;
        QVERIFY(SavePlayers());
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), three.left(28) + three.mid(56));
        App().PlayerCount = 0;
        QVERIFY(SavePlayers());
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")).size(), 0);
    }

    // Deleting B of A, B, C, D cut off at each step: the start finishes it (or,
    // before any file moved, drops it), so every child keeps his own history.
    void aDeleteCutOffIsFinishedAtStart_data()
    {
        QTest::addColumn<int>("stage");  // steps done after the journal was written
        QTest::addColumn<QString>("names");
        QTest::newRow("journal only") << 0 << QStringLiteral("ABCD");
        QTest::newRow("history set aside") << 1 << QStringLiteral("ACD");
        QTest::newRow("one renumbered") << 2 << QStringLiteral("ACD");
        QTest::newRow("all renumbered") << 3 << QStringLiteral("ACD");
        QTest::newRow("players file replaced") << 4 << QStringLiteral("ACD");
    }
    void aDeleteCutOffIsFinishedAtStart()
    {
        QFETCH(int, stage);
        QFETCH(QString, names);
        CoreEnvironment env;
        auto player = [](QChar name) { return PlayerBytes(QString(name), {0, 0, 0}, {0, 0, 0, 0}); };
        QByteArray before, after;
        for (QChar c : QStringLiteral("ABCD")) {
            before += player(c);
            if (c != QLatin1Char('B'))
                after += player(c);
        }
        env.writeFile(QStringLiteral("Player1.dat"), before);
        env.writeFile(QStringLiteral("Player1.dat.new"), after);
        for (int n = 0; n < 4; ++n)  // the kind passed tells whose history it is
            env.writeFile(QStringLiteral("Kiroku1%1.dat").arg(n), History(1, n + 1, -1));
        auto move = [&](const QString &from, const QString &to) { QVERIFY(QFile::rename(env.path(from), env.path(to))); };
        if (stage >= 1)
            move(QStringLiteral("Kiroku11.dat"), QStringLiteral("Kiroku11.dat.del"));
        if (stage >= 2)
            move(QStringLiteral("Kiroku12.dat"), QStringLiteral("Kiroku11.dat"));
        if (stage >= 3)
            move(QStringLiteral("Kiroku13.dat"), QStringLiteral("Kiroku12.dat"));
        if (stage >= 4) {
            QFile::remove(env.path(QStringLiteral("Player1.dat")));
            move(QStringLiteral("Player1.dat.new"), QStringLiteral("Player1.dat"));
        }
        LoadData();
        QCOMPARE(int(App().PlayerCount), names.size());
        for (int i = 1; i <= names.size(); ++i) {
            QCOMPARE(TrimSpaces(App().Players[i].Name), QString(names[i - 1]));
            QCOMPARE(int(App().Players[i].Position), names[i - 1].unicode() - 'A' + 1);
        }
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), names.size() == 4 ? before : after);
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Player1.dat.new"))));
        QCOMPARE(QFile::exists(env.path(QStringLiteral("Kiroku13.dat"))), names.size() == 4);
    }

    void unreadablePlayersFileIsNotOverwritten()
    {
        // A players file that exists but cannot be read marks the names as unknown...
        CoreEnvironment env;
        QDir(env.programDir()).mkdir(QStringLiteral("Player1.dat"));
        LoadData();
        QCOMPARE(int(App().PlayerCount), 0);
        QVERIFY(App().PlayersUnreadable);
    }

    void namesUnknownAtStartAreNotSaved()
    {
        // ...and then the end of the program leaves the file as it was.
        CoreEnvironment env;
        const QByteArray original = PlayerBytes(QStringLiteral("a"), {0, 0, 0}, {0, 0, 0, 0});
        env.writeFile(QStringLiteral("Player1.dat"), original);
        App().PlayersUnreadable = true;
        QVERIFY(!SavePlayers());
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), original);
    }

    // A players file cut short (an interrupted back-up copy): told once at
    // start, read as far as whole records go, and never written back by the end.
    void aCutPlayersFileIsToldAndLeftAsItIs_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {1, 27, 29, 55})
            QTest::addRow("%d bytes", size) << size;
    }
    void aCutPlayersFileIsToldAndLeftAsItIs()
    {
        QFETCH(int, size);
        CoreEnvironment env;
        const QByteArray cut = (PlayerBytes(QStringLiteral("たろう"), {0, 0, 0}, {0, 0, 0, 0})
                                + PlayerBytes(QStringLiteral("はな"), {0, 0, 0}, {0, 0, 0, 0}))
                                   .left(size);
        env.writeFile(QStringLiteral("Player1.dat"), cut);
        env.writeFile(QStringLiteral("Kiroku11.dat"), History(1, 1, -1).repeated(7));
        LoadData();
        QCOMPARE(int(App().PlayerCount), size / PlayerRecordLength);
        QCOMPARE(App().StartNotes.size(), 1);
        QVERIFY2(App().StartNotes[0].startsWith(QStringLiteral("名前のファイル（Player1.dat）が、途中で切れています。")),
                 qPrintable(App().StartNotes[0]));
        QVERIFY(!SavePlayers());
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), cut);
        QCOMPARE(env.readFile(QStringLiteral("Kiroku11.dat")), History(1, 1, -1).repeated(7));
    }

    // Another writer (a second copy, a restored back-up) changed the players
    // file after the start read it: the end keeps that file and puts this
    // copy's names beside it, and says so.
    void theEndKeepsAPlayersFileChangedOnTheDisk()
    {
        CoreEnvironment env;
        const QByteArray one = PlayerBytes(QStringLiteral("たろう"), {0, 0, 0}, {0, 0, 0, 0});
        const QByteArray two = one + PlayerBytes(QStringLiteral("はな"), {0, 0, 0}, {0, 0, 0, 0});
        env.writeFile(QStringLiteral("Player1.dat"), one);
        LoadData();
        env.writeFile(QStringLiteral("Player1.dat"), two);
        QVERIFY(SavePlayers());
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), two);
        QCOMPARE(env.readFile(QStringLiteral("Player1-copy1.dat")), one);
        const QString told = TakePlayersFileNotice();
        QVERIFY2(told.contains(QStringLiteral("Player1-copy1.dat")) && told.contains(env.programDir()), qPrintable(told));
        QCOMPARE(TakePlayersFileNotice(), QString());  // told once
        // A change of names would write over the other's: refused, nothing touched.
        QCOMPARE(SavePlayerTable(App().Players, App().PlayerCount), PlayersSave::ChangedOnDisk);
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), two);
        // The file as this copy last wrote it is written over as ever.
        env.writeFile(QStringLiteral("Player1.dat"), one);
        QVERIFY(SavePlayers());
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), one);
        QCOMPARE(TakePlayersFileNotice(), QString());
    }

    // The history read a piece at a time: the same records as read whole,
    // across the pieces' edges, without its torn tail.
    void aLongHistoryIsReadInPieces()
    {
        CoreEnvironment env;
        QByteArray bytes;
        for (int i = 0; i < 5000; ++i)
            bytes += History(1 + i % 2, 1 + i % 25, i % 3 ? 0 : -1, i % 11);
        bytes += QByteArray(7, '\x01');
        env.writeFile(QStringLiteral("Kiroku12.dat"), bytes);
        QList<HistoryRecord> pieces;
        QCOMPARE(ForEachHistoryRecord(3, [&](const HistoryRecord &r) { pieces.append(r); }), FileRead::Read);
        QCOMPARE(pieces.size(), 5000);
        const QList<HistoryRecord> whole = DecodeHistories(bytes);
        for (int i = 0; i < 5000; ++i)
            QVERIFY2(EncodeHistory(pieces[i]) == EncodeHistory(whole[i]), qPrintable(QString::number(i)));
        QCOMPARE(ForEachHistoryRecord(4, [](const HistoryRecord &) {}), FileRead::Missing);
        QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("Kiroku13.dat"))));  // nothing created
    }
};

QTEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
