// The end of the program: the players file is written back only when it was
// read, whatever other file failed, and the system's request to stop ends the
// program at once from any screen, saving the players once and storing no set.
#include "study/StudySet.h"
#include "core/AppState.h"
#include "core/BackgroundSync.h"
#include "core/DataFiles.h"
#include "core/DataLoad.h"
#include "core/Form.h"
#include "core/Navigator.h"
#include "core/ProgramEnd.h"
#include "core/ShutdownSignal.h"
#include "core/Startup.h"
#include "problems/frmMondai1.h"
#include "tests/common/FullDisk.h"
#include "tests/common/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

PlayerRecord Player(const char *name, qint16 position, qint16 tests, qint16 passed)
{
    PlayerRecord p;
    p.Name = QString::fromUtf8(name);
    p.Position = position;
    p.TestsTaken = tests;
    p.TestsPassed = passed;
    return p;
}

HistoryRecord PassedTest(qint16 kind)
{
    HistoryRecord h;
    h.Mode = StudyMode::Test;
    h.Kind = kind;
    h.Stamp = QStringLiteral("20261201 101500 ");
    h.ProblemCount = 10;
    h.Answered = 10;
    h.Correct = 10;
    h.Seconds = 300;
    h.Passed = true;
    return h;
}

// One player in the review of a passed test whose problem 1 (three of kind 1)
// was wrong: leaving it would ask first, and its end would store the set.
void ReviewOfAPassedTest()
{
    AppState &app = App();
    app.PlayerCount = 1;
    app.Players[1] = Player("ゆき", 0, 0, 0);
    app.CurrentPlayer = 1;
    app.CurrentKind = 1;
    app.CurrentMode = StudyMode::Test;
    app.CurrentLimitTime = 20;
    app.ReviewMode = true;
    app.CurrentPassMark = 60;
    CurrentSet().begin(app.CurrentKind, app.CurrentMode, app.CurrentPassMark);
    CurrentSet().setCorrect(9);
    CurrentSet().problem(1).kind = 1;
    CurrentSet().problem(1).number(1) = 3;
    CurrentSet().problem(1).number(2) = 1;
    CurrentSet().problem(1).correct(1) = QStringLiteral("3");
    for (int n = 2; n <= 10; ++n)
        CurrentSet().setMarkedRight(n, 1 != 0);
}

// Closes whatever screens a case left behind.
void CloseScreens()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(QApplication::topLevelWidgets());
}

bool WaitForTheEnd()
{
    for (int i = 0; i < 200 && !App().ProgramEnding; ++i)
        QTest::qWait(10);
    return App().ProgramEnding;
}

// The two ways a program can be ended from the menu: its end button, or the
// system's request to stop.
void AddEndWays()
{
    QTest::addColumn<bool>("bySignal");
    QTest::newRow("おわり") << false;
    QTest::newRow("SIGTERM") << true;
}

void EndFrom(Form *menu, bool bySignal)
{
    if (bySignal) {
        ::raise(SIGTERM);
        WaitForTheEnd();
    } else {
        QTest::mouseClick(menu->findChild<QPushButton *>(QStringLiteral("cmdEnd")), Qt::LeftButton);
    }
}

QStringList ShownTexts(const CoreEnvironment &env)
{
    QStringList shown;
    for (const MessageCall &call : env.messages->calls)
        shown << call.text;
    return shown;
}

QList<Form *> VisibleScreens()
{
    QList<Form *> screens;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *screen = qobject_cast<Form *>(w); screen && screen->isVisible())
            screens.append(screen);
    return screens;
}

// A disk that takes its time over a sync and then fails it, as a failing
// drive does: the end comes while the sync still runs.
int SlowFailingDisk(int)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    errno = EIO;
    return -1;
}

}  // namespace

class TestShutdown : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { OnShutdownSignal(&EndProgramOnSignal); }
    void cleanup() { CloseScreens(); }

    void anUnreadableFileNeverChangesThePlayers_data()
    {
        QTest::addColumn<QString>("unreadable");
        QTest::newRow("places") << QStringLiteral("place1.dat");
        QTest::newRow("order") << QStringLiteral("Order1.dat");
        QTest::newRow("a history") << QStringLiteral("Kiroku10.dat");
        QTest::newRow("the players") << QStringLiteral("Player1.dat");
    }
    void anUnreadableFileNeverChangesThePlayers()
    {
        QFETCH(QString, unreadable);
        TestEnvironment env;
        // Two players; the first one's tallies agree with her history.
        const QByteArray players = EncodePlayer(Player("ゆき", 2, 2, 2)) + EncodePlayer(Player("たろう", 0, 0, 0));
        env.writeFile(QStringLiteral("Player1.dat"), players);
        env.writeFile(QStringLiteral("Kiroku10.dat"), EncodeHistory(PassedTest(1)) + EncodeHistory(PassedTest(2)));
        QFile::remove(env.path(unreadable));
        QVERIFY(QDir(env.programDir()).mkdir(unreadable));  // exists, but no file can be read from it

        RunStartup(env.programDir());
        App().AppPath = env.programDir();
        Form *menu = BuildScreen(QStringLiteral("frmMenu"));
        menu->show();
        QTest::mouseClick(menu->findChild<QPushButton *>(QStringLiteral("cmdEnd")), Qt::LeftButton);

        QVERIFY(App().ProgramEnding);
        if (unreadable != QLatin1String("Player1.dat"))
            QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), players);
        else
            QVERIFY(QFileInfo(env.path(unreadable)).isDir());
    }

    // A full disk at the end: the file stays as it was and the program ends;
    // the guardian is told when ending from the menu, not when the system
    // stops the program (nobody may be there to close a message).
    void aPlayersFileThatCannotBeWrittenAtTheEnd_data()
    {
        AddEndWays();
    }
    void aPlayersFileThatCannotBeWrittenAtTheEnd()
    {
        QFETCH(bool, bySignal);
        TestEnvironment env;
        const QByteArray players = EncodePlayer(Player("ゆき", 0, 0, 0));
        env.writeFile(QStringLiteral("Player1.dat"), players);
        LoadData();
        App().StartNotes.clear();
        App().MissingFiles.clear();
        App().Players[1].Name = QStringLiteral("かわった");
        Form *menu = BuildScreen(QStringLiteral("frmMenu"));
        menu->show();
        {
            FullDisk full;
            EndFrom(menu, bySignal);
        }
        QVERIFY(App().ProgramEnding);
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), players);
        QCOMPARE(ShownTexts(env), bySignal ? QStringList{}
                                 : QStringList{QStringLiteral("名前のファイル（Player1.dat）を書き直せませんでした。"
                                                              "名前とこれまでの記録は、前のまま残っています。"
                                                              "ディスクの空きと、フォルダーに書き込めるかを確かめてください。")});
        QCOMPARE(QDir(env.programDir()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("Kiroku10.dat"), QStringLiteral("Player1.dat")}));  // no temporary file
    }

    // The end waits for the last set's record to reach the disk; a sync that
    // failed is told before the end, unless nobody is there to read it.
    void theEndWaitsForTheLastRecordsSync_data()
    {
        AddEndWays();
    }
    void theEndWaitsForTheLastRecordsSync()
    {
        QFETCH(bool, bySignal);
        TestEnvironment env;
        ReviewOfAPassedTest();
        Form *menu = BuildScreen(QStringLiteral("frmMenu"));
        menu->show();
        SetSyncStepForTests(&SlowFailingDisk);
        QVERIFY(CurrentSet().store(true));
        EndFrom(menu, bySignal);
        QVERIFY(App().ProgramEnding);
        QTest::qWait(20);  // a queued call left over finds nothing more to tell
        SetSyncStepForTests(nullptr);
        // The record is in the file and counted: the words say it may not have reached the disk.
        QCOMPARE(ShownTexts(env), bySignal ? QStringList{} : QStringList{CurrentSet().notSyncedText()});
        QVERIFY(!CurrentSet().notSyncedText().contains(QStringLiteral("保存できませんでした")));
        QCOMPARE(ReadHistory(1).size(), 1);
    }

    void theSystemEndsTheProgramFromAnyScreen_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::newRow("menu") << QStringLiteral("frmMenu");
        QTest::newRow("problem screen") << QStringLiteral("frmMondai1");
    }
    void theSystemEndsTheProgramFromAnyScreen()
    {
        QFETCH(QString, screenName);
        TestEnvironment env;
        AppState &app = App();
        ReviewOfAPassedTest();
        QPointer<Form> screen = BuildScreen(screenName);
        screen->show();

        ::raise(SIGTERM);
        QVERIFY(WaitForTheEnd());
        QVERIFY(env.messages->calls.isEmpty());
        QVERIFY(VisibleScreens().isEmpty());
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), EncodePlayer(app.Players[1]));

        // Once: a second signal, or a window closed on the way out, saves nothing more.
        app.Players[1].Name = QStringLiteral("かわった");
        ::raise(SIGHUP);
        QTest::qWait(50);
        if (screen)
            screen->close();
        EndProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!screen);
        QCOMPARE(env.readFile(QStringLiteral("Player1.dat")), EncodePlayer(Player("ゆき", 0, 0, 0)));
        QVERIFY(VisibleScreens().isEmpty());
    }

    void theSetInProgressIsNotStored()
    {
        TestEnvironment env;
        ReviewOfAPassedTest();
        auto *screen = static_cast<frmMondai1 *>(BuildScreen(QStringLiteral("frmMondai1")));
        screen->show();
        // The signal comes while the review's last message is open.
        env.messages->onShow = [&](const MessageCall &) {
            ::raise(SIGTERM);
            WaitForTheEnd();
        };
        QTest::mouseClick(screen->cmdNum[3], Qt::LeftButton);
        QTest::mouseClick(screen->cmdAwase, Qt::LeftButton);

        QCOMPARE(env.messages->calls.size(), 1);
        QCOMPARE(env.messages->calls[0].text, QStringLiteral("ふくしゅうはおわりです。"));
        QVERIFY(App().ProgramEnding);
        QCOMPARE(env.readFile(QStringLiteral("Kiroku10.dat")), QByteArray());
        QCOMPARE(App().Players[1].TestsTaken, qint16(0));
        QVERIFY(VisibleScreens().isEmpty());
    }
};

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
