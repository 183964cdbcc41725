// Where each file is read from and written to, in both layouts: run from a
// build folder (one program folder) and installed (shipped files in
// <prefix>/share/morepo1, the rewritten ones in the user's records folder).
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/FileLocations.h"
#include "core/HelpWindow.h"
#include "core/PlayersFile.h"
#include "core/RecordsLock.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/Waits.h"
#include "tests/common/CoreEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a kind-order file of 25 four-byte records, each two little-endian 16-bit numbers: a zero,
// then a kind. Unreversed, the kinds run 1 to 25. Reversed, record 1 holds 26 - 1 = 25 and record
// 25 holds 1. The first kind read back therefore tells which of the two orders a start used.
QByteArray OrderBytes(bool reversed)
{
    QByteArray out;
    for (int n = 1; n <= 25; ++n) {
        char b[4];
        qToLittleEndian<qint16>(0, b);
        qToLittleEndian<qint16>(qint16(reversed ? 26 - n : n), b + 2);
        out.append(b, 4);
    }
    return out;
}

// Makes the parent folders first, so a test can name a deep path such as the records folder
// without preparing it. Those folders get ordinary modes, which matters to a test that checks the
// modes the program itself gives. A failed open marks the test as failed and leaves this helper,
// not the calling test.
void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The marker text keeps an absent or unreadable file apart from an empty one, a difference the
// seeding tests depend on.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Every file under a folder with its contents, to see that nothing changed
// there (the records' lock, empty and made at every start, aside).
QMap<QString, QByteArray> Snapshot(const QString &dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == RecordsLockName())
            continue;
        // Folders are entered with a marker in place of contents, so even an empty folder made by
        // the program changes the comparison.
        files.insert(path, it.fileInfo().isDir() ? QByteArray("(folder)") : Read(path));
    }
    return files;
}

// An installed program: <prefix>/bin and <prefix>/share/morepo1 with the shipped files.
int ModeOf(const QString &path)
{
    // lstat looks at the entry itself and does not follow a link. The mask drops the file type and
    // keeps the permission bits, and -1, which no mode can equal, stands for a failed lookup.
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Shipped files and the home live in two separate temporary folders, so a write to the wrong side
// shows up in a snapshot. Both are deleted with the object, which must therefore outlive what the
// test does with its paths.
struct Installed {
    QTemporaryDir prefix;
    QTemporaryDir home;
    QString bin() const { return prefix.path() + QStringLiteral("/bin"); }
    QString share() const { return prefix.path() + QStringLiteral("/share/morepo1"); }
    QString records() const { return home.path() + QStringLiteral("/.local/share/morepo1"); }
    Installed()
    {
        QDir().mkpath(bin());
        // The shipped order is the reversed one, so a start that uses it has kind 25 in first
        // place.
        Write(share() + QStringLiteral("/Order1.dat"), OrderBytes(true));
        // Gives 25 places of six bytes, all 1, so a 16-bit field read from anywhere in it is
        // 0x0101.
        Write(share() + QStringLiteral("/place1.dat"), QByteArray(25 * 6, '\1'));
        Write(share() + QStringLiteral("/help/index.html"), "<p>help</p>");
        // The constructor changes the process environment. A test that wants its own XDG_DATA_HOME
        // must set it after making this object, or the value is removed again here.
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
    }
};

}  // namespace

// The tests share two pieces of process-wide state, the environment and App(). Folder choice
// follows the environment, so init and cleanup save and restore the two variables that steer it
// around each test and each data row.
class TestFileLocations : public QObject {
    Q_OBJECT
    QByteArray oldHome_;
    QByteArray oldData_;
private slots:
    void init()
    {
        oldHome_ = qgetenv("HOME");
        oldData_ = qgetenv("XDG_DATA_HOME");
    }
    void cleanup()
    {
        // Qt Test calls cleanup after a failed check too, so a test that stops halfway does not
        // pass its temporary home on to the next one.
        qputenv("HOME", oldHome_);
        if (oldData_.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldData_);
    }

    void aBuildFolderIsTheOneProgramFolder()
    {
        // XDG_DATA_HOME is set to a real folder to show that a build folder ignores it: shipped
        // files and records both stay in the program folder. The path goes in with a trailing
        // slash and must come back without one.
        QTemporaryDir dir;
        qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
        // A folder named bin is a build folder too unless share/morepo1 stands beside it.
        for (const QString &program : {dir.path() + QStringLiteral("/build"), dir.path() + QStringLiteral("/bin")}) {
            QDir().mkpath(program);
            const ProgramFolders folders = FoldersFor(program + QLatin1Char('/'));
            QCOMPARE(folders.shipped, program);
            QCOMPARE(folders.records, program);
            QVERIFY(!folders.installed);
        }
    }

    void installedRecordsFolder_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("expected");  // under HOME when it starts with ~
        // A null string marks the row that leaves the variable unset, which is different from
        // setting it to an empty value.
        QTest::newRow("unset") << QString() << QStringLiteral("~/.local/share/morepo1");
        QTest::newRow("set") << QStringLiteral("/srv/family/data") << QStringLiteral("/srv/family/data/morepo1");
        QTest::newRow("relative is ignored") << QStringLiteral("data") << QStringLiteral("~/.local/share/morepo1");
    }
    void installedRecordsFolder()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        Installed installed;
        if (!dataHome.isNull())
            qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
        const ProgramFolders folders = FoldersFor(installed.bin());
        QVERIFY(folders.installed);
        QCOMPARE(folders.shipped, installed.share());
        // The home is a fresh temporary folder on each run, so the row writes it as ~ and it is
        // filled in here. With home /tmp/x, the unset row expects /tmp/x/.local/share/morepo1.
        QCOMPARE(folders.records, QString(expected).replace(QLatin1Char('~'), installed.home.path()));
        QVERIFY(!QFileInfo::exists(folders.records));  // deciding makes nothing
    }

    void everyFileHasOneFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("rewritten");
        // These names match whatever their letter case, and may carry a tail if it begins with a
        // dot, as in Player1.dat.new or the bare final dot of oRdEr1.DaT.
        const char *records[] = {"Player1.dat", "PLAYER1.DAT", "Player1.dat.new", "Order1.dat", "Kiroku10.dat",
                                 "Kiroku14.dat", "Kiroku12.dat.del", "oRdEr1.DaT.", "kiroku19.dat.a.b"};
        // Mostly near misses: a letter before the name, a tail without its dot, and Kiroku with
        // one or three digits where the matching names have two. A looser rule would send some of
        // these to the records folder.
        const char *shipped[] = {"place1.dat", "Morepo1.bmp", "maru.wav", "help/index.html", "Kiroku1.dat",
                                 "xPlayer1.dat", "Player1.datx", "Player1dat", "Kiroku1x.dat", "Kiroku100.dat",
                                 "Order1.dat-new", "Player1"};
        for (const char *name : records)
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char *name : shipped)
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }
    void everyFileHasOneFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, rewritten);
        QCOMPARE(IsRecordsFile(name), rewritten);
        // App() outlives a single row, so it is reset first. An empty RecordsPath is what makes
        // ProgramFile fall back to the one folder in the next check.
        App() = AppState{};
        App().AppPath = QStringLiteral("/usr/share/morepo1");
        QCOMPARE(ProgramFile(name), QStringLiteral("/usr/share/morepo1/") + name);  // no records folder: one folder
        App().RecordsPath = QStringLiteral("/home/a/.local/share/morepo1");
        // The name is joined as given, with its case kept: PLAYER1.DAT lands in the records folder
        // under that spelling, and help/index.html keeps its subfolder under the shipped one.
        QCOMPARE(ProgramFile(name), (rewritten ? App().RecordsPath : App().AppPath) + QLatin1Char('/') + name);
        App() = AppState{};
    }

    void theProgramsPathsFollowTheRule()
    {
        CoreEnvironment env;
        App().AppPath = QStringLiteral("/usr/share/morepo1");
        App().RecordsPath = QStringLiteral("/home/a/.local/share/morepo1");
        QCOMPARE(DataFileName("place1.dat"), QStringLiteral("/usr/share/morepo1/place1.dat"));
        QCOMPARE(DataFileName("Order1.dat"), QStringLiteral("/home/a/.local/share/morepo1/Order1.dat"));
        QCOMPARE(DataFileName("Player1.dat"), QStringLiteral("/home/a/.local/share/morepo1/Player1.dat"));
        // The number in the file name is the argument plus 9: 3 gives Kiroku12.dat here, and
        // appending to 1 fills Kiroku10.dat in the tests below.
        QCOMPARE(HistoryFileName(3), QStringLiteral("/home/a/.local/share/morepo1/Kiroku12.dat"));
        QCOMPARE(HelpWindow::TopicFile(34), QStringLiteral("/usr/share/morepo1/help/34.html"));
        PlaySound(QStringLiteral("maru.wav"));
        QCOMPARE(env.sound->calls.last().path, QStringLiteral("/usr/share/morepo1/maru.wav"));
    }

    void anInstalledStartWritesOnlyInTheRecordsFolder()
    {
        CoreEnvironment env;
        Installed installed;
        // Taken once the shipped files are in place and before the start, so the comparison at the
        // end covers the start and the three saves.
        const auto before = Snapshot(installed.prefix.path());

        RunStartup(installed.bin());
        QCOMPARE(App().AppPath, installed.share());
        QCOMPARE(App().RecordsPath, installed.records());
        QCOMPARE(Read(installed.records() + QStringLiteral("/Order1.dat")), OrderBytes(true));  // seeded
        // Record 1 of the reversed order holds 25, so this shows that the seeded file was also
        // read, not just copied.
        QCOMPARE(App().KindOrder[1].Kind, qint16(25));
        QCOMPARE(App().Places[25].X, qint16(0x0101));
        QCOMPARE(App().PlayerCount, qint16(0));

        // A child's set, the names and the order of kinds are all stored.
        App().PlayerCount = 1;
        App().Players[1].Name = QStringLiteral("ゆき");
        App().CurrentPlayer = 1;
        App().CurrentMode = StudyMode::Test;
        App().CurrentKind = 1;
        HistoryRecord set;
        set.Mode = StudyMode::Test;
        set.Kind = 1;
        set.Passed = true;
        QVERIFY(AppendHistory(1, set));
        QVERIFY(SavePlayers());
        QVERIFY(SaveKindOrder());
        // One set and one player each give a file exactly one record long, so neither file has a
        // header or padding.
        QCOMPARE(QFileInfo(installed.records() + QStringLiteral("/Kiroku10.dat")).size(), qint64(HistoryRecordLength));
        QCOMPARE(QFileInfo(installed.records() + QStringLiteral("/Player1.dat")).size(), qint64(PlayerRecordLength));
        QCOMPARE(Snapshot(installed.prefix.path()), before);
    }

    void anUpgradeNeverReplacesTheRecords()
    {
        CoreEnvironment env;
        Installed installed;
        // The family's order is the unreversed one, the opposite of the shipped file, so first
        // kind 1 means theirs was read and 25 would mean it was replaced.
        Write(installed.records() + QStringLiteral("/Order1.dat"), OrderBytes(false));
        Write(installed.records() + QStringLiteral("/Player1.dat"), QByteArray(PlayerRecordLength, ' '));
        Write(installed.records() + QStringLiteral("/Kiroku10.dat"), QByteArray(HistoryRecordLength, '\0'));
        const auto records = Snapshot(installed.records());

        RunStartup(installed.bin());  // the shipped order differs: the family's stays
        QCOMPARE(App().KindOrder[1].Kind, qint16(1));
        // A record of nothing but blanks still counts as one player.
        QCOMPARE(App().PlayerCount, qint16(1));
        QCOMPARE(Snapshot(installed.records()), records);

        // An Order1.dat of zero length is treated like an absent one, so the next start seeds it
        // again from the shipped file.
        Write(installed.records() + QStringLiteral("/Order1.dat"), QByteArray());  // empty holds nothing
        RunStartup(installed.bin());
        QCOMPARE(Read(installed.records() + QStringLiteral("/Order1.dat")), OrderBytes(true));
    }

    void aBuildFolderStartIsAsBefore()
    {
        CoreEnvironment env;
        QTemporaryDir data;
        // Points at an empty folder that must still be empty at the end, which would expose
        // records written to the installed layout's place.
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        env.writeFile(QStringLiteral("Order1.dat"), OrderBytes(true));
        RunStartup(env.programDir());
        QCOMPARE(App().AppPath, env.programDir());
        QCOMPARE(RecordsFolder(), env.programDir());
        QCOMPARE(App().KindOrder[1].Kind, qint16(25));
        QVERIFY(QFileInfo::exists(env.path(QStringLiteral("Player1.dat"))));
        QVERIFY(QDir(data.path()).isEmpty());
    }

    // What the program makes for the user's records and settings only that
    // user can read; what the user made stays as the user made it.
    void theRecordsAndSettingsFoldersArePrivate()
    {
        CoreEnvironment env;
        // The records folder must not be prepared with Write here. The start has to make it, along
        // with .local and .local/share, for the mode checks to say anything about the program.
        Installed installed;
        QTemporaryDir config;
        // Neither made nor here exists yet, so the settings code has to create parent folders as
        // well as its own.
        qputenv("XDG_CONFIG_HOME", (config.path() + QStringLiteral("/made/here")).toLocal8Bit());
        QVERIFY(RunStartup(installed.bin()));
        HistoryRecord set;
        set.Mode = StudyMode::Practice;
        set.Kind = 1;
        QVERIFY(AppendHistory(1, set));
        App().PlayerCount = 1;
        QVERIFY(SavePlayers());
        QVERIFY(WriteSettings({{QStringLiteral("LimitTime"), QStringLiteral("20")}}));
        const QString home = installed.home.path();
        // With a common umask of 022, plain creation would give 0755 for folders and 0644 for
        // files, so 0700 and 0600 show that narrower modes were asked for. Parents made on the way
        // count too.
        for (const QString &folder : {home + QStringLiteral("/.local"), home + QStringLiteral("/.local/share"), installed.records(),
                                      config.path() + QStringLiteral("/made"), config.path() + QStringLiteral("/made/here/morepo1")})
            QCOMPARE(ModeOf(folder), 0700);
        for (const QString &name : {QStringLiteral("Order1.dat"), QStringLiteral("Player1.dat"), QStringLiteral("Kiroku10.dat"), RecordsLockName()})
            QCOMPARE(ModeOf(installed.records() + QLatin1Char('/') + name), 0600);
        QCOMPARE(ModeOf(SettingsFilePath()), 0600);

        // A records folder the user made open stays open.
        QVERIFY(::chmod(QFile::encodeName(installed.records()).constData(), 0755) == 0);
        QVERIFY(RunStartup(installed.bin()));
        QCOMPARE(ModeOf(installed.records()), 0755);
    }

    // A records folder that cannot be made: one message that names it and
    // says why; the shipped files still serve and nothing is written anywhere.
    void aRecordsFolderThatCannotBeMadeIsOneMessage()
    {
        CoreEnvironment env;
        Installed installed;
        // XDG_DATA_HOME names an ordinary file, so data/morepo1 below it cannot be created, even
        // by a user whom permissions would not stop.
        Write(installed.home.path() + QStringLiteral("/data"), "a file where the folder would be");
        qputenv("XDG_DATA_HOME", (installed.home.path() + QStringLiteral("/data")).toLocal8Bit());
        const auto before = Snapshot(installed.prefix.path());
        const auto home = Snapshot(installed.home.path());
        // The start still reports success: a missing records folder is a note to the user, not a
        // reason to end.
        QVERIFY(RunStartup(installed.bin()));
        QVERIFY(!App().MissingFiles.join(QString()).contains(QStringLiteral("Order1.dat")));  // not the shipped file's fault
        QCOMPARE(App().StartNotes,
                 QStringList{QStringLiteral("記録のフォルダー（%1/data/morepo1）を作れませんでした"
                                            "（同じ名前のファイルがあって、フォルダーを作れません）。"
                                            "名前と記録は読み書きできません。フォルダーを作れるようにしてから、"
                                            "もれぽ１を起動し直してください。")
                                 .arg(installed.home.path())});
        QCOMPARE(App().KindOrder[1].Kind, qint16(25));  // the shipped order
        QCOMPARE(App().PlayerCount, qint16(0));
        // Each save has to return false. Falling back to the shipped folder would also fail the
        // snapshot comparison below.
        QVERIFY(!SaveKindOrder());
        QVERIFY(!AppendHistory(1, HistoryRecord{}));
        QVERIFY(!SavePlayers());
        QCOMPARE(Snapshot(installed.prefix.path()), before);
        QCOMPARE(Snapshot(installed.home.path()), home);
    }

    // Without HOME the home is the account's, never "//".
    void withoutHomeTheAccountsHomeIsUsed()
    {
        Installed installed;
        // Comes after Installed, whose constructor sets HOME. From here the paths lead to the real
        // account's home, so the test just asks FoldersFor, which makes nothing. RunStartup would
        // write there.
        qunsetenv("HOME");
        const passwd *entry = ::getpwuid(::getuid());
        QVERIFY(entry && entry->pw_dir);
        // QDir joins without doubling the slash, so an account whose home is / gives
        // /.local/share/morepo1.
        const QString expected = QDir(QFile::decodeName(entry->pw_dir)).filePath(QStringLiteral(".local/share/morepo1"));
        QCOMPARE(FoldersFor(installed.bin()).records, expected);
        QVERIFY(!expected.startsWith(QStringLiteral("//")));
    }

    // Another running copy holds the records (its socket out of reach): this
    // start tells the guardian and ends before it reads or writes anything.
    void aSecondCopyMeetsTheRecordsLock()
    {
        CoreEnvironment env;
        Installed installed;
        // Writing this file also makes the records folder, which the open below needs because it
        // creates the lock file but no folders.
        Write(installed.records() + QStringLiteral("/Player1.dat"), QByteArray(PlayerRecordLength, ' '));
        const int other = ::open(QFile::encodeName(installed.records() + QLatin1Char('/') + RecordsLockName()).constData(),
                                 O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // An flock lock belongs to the open file description, so a second open of the same file
        // conflicts even within one process. That lets this descriptor play the other copy.
        // LOCK_NB makes a conflict fail at once instead of hanging the test.
        QVERIFY(other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) == 0);
        const auto before = Snapshot(installed.home.path());
        QVERIFY(!RunStartup(installed.bin()));
        QCOMPARE(env.messages->calls.size(), 1);
        QCOMPARE(env.messages->calls[0].text,
                 QStringLiteral("もれぽ１は、ほかでも動いていて、同じ記録（%1）を使っています。"
                                "記録がこわれないよう、こちらは何もせずに終わります。"
                                "動いているほうのもれぽ１を使ってください。")
                     .arg(installed.records()));
        // Player1.dat holds one record, so a count of 0 shows that the start ended before reading
        // it. The same file gives 1 once the lock is free.
        QCOMPARE(App().PlayerCount, qint16(0));
        QVERIFY(!SavePlayers());
        QCOMPARE(Snapshot(installed.home.path()), before);
        ::close(other);  // the other copy ends: the next start runs
        // Closing the descriptor released the lock, and the lock file left behind does not hold up
        // this start: what counts is the lock, not the file's presence.
        QVERIFY(RunStartup(installed.bin()));
        QCOMPARE(App().PlayerCount, qint16(1));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestFileLocations)
#include "tst_filelocations.moc"
