// The program's command line, run as a process without a display: --help and
// --version print and end with 0, a wrong option ends with 2 and one line, and
// none of them makes a file or opens a window. --export-csv writes a child's
// sets as CSV beside a running copy and touches no data file.
#include "core/DataFiles.h"
#include "core/SingleInstance.h"
#include "tests/common/CsvReader.h"
#include "tests/common/FolderBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <QtTest>
#include <array>

namespace {

// What one run of the program left behind. A status of -1 stands for a run that did not start, did
// not end in time or crashed; no test row expects it, so such a run fails the status comparison.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The program with an empty home, no display and no platform: a window could not open.
Run Start(const QString &program, const QStringList &arguments, const QString &home)
{
    // The rest of this process's environment is passed on, XDG_RUNTIME_DIR among it, which the
    // test with a running copy relies on. Without the two XDG folders the program has only HOME to
    // find its records by.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run run;
    // Also false when the program could not be started at all. Either way the run returns with
    // status -1 and empty texts.
    if (!process.waitForFinished(20000)) {
        process.kill();
        // Waits for the killed process to end, as a QProcess destroyed while its process still
        // runs complains and blocks.
        process.waitForFinished();
        return run;
    }
    // exitCode() means something only after a normal exit; a crash must not pass for a 0.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Counts folders and hidden entries at every depth as well as files, so a result of 0 shows that
// not even an empty .local folder was made.
int FileCount(const QString &dir)
{
    int count = 0;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

}  // namespace

// Each test starts the copied program through Start() and compares its exit status, its output and
// the folders it could have touched. The rows come from the _data function of the same name, and
// each row gets new temporary folders, so no row sees what another one left. The copy itself is
// shared and made once.
class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir prefix_;
    // The program's copy, set by initTestCase and read by the tests. It lies under prefix_, which
    // removes it with the whole layout at the end.
    QString installed_;
private slots:
    void initTestCase()
    {
        // A copy of the program in an installed layout, to see which records folder it names.
        QVERIFY(QDir().mkpath(prefix_.path() + QStringLiteral("/bin")));
        // An empty share/morepo1 beside bin, as an installation has it. The tests check that it
        // stays empty: the records belong under the home, not here.
        QVERIFY(QDir().mkpath(prefix_.path() + QStringLiteral("/share/morepo1")));
        installed_ = prefix_.path() + QStringLiteral("/bin/morepo1");
        // QFile::copy takes the permissions along, so the copy can be run. MOREPO_PROGRAM has to
        // be defined by the build as a string literal, since QStringLiteral accepts nothing else.
        QVERIFY(QFile::copy(QStringLiteral(MOREPO_PROGRAM), installed_));
    }

    // Exit status 0 is for a command that did its work, 2 for a command line that is wrong in
    // itself, and 1 for a correct one that the records on hand cannot satisfy.
    void printsOrRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // a text stdout holds ("~" is the home)
        QTest::addColumn<QString>("err");  // the one line on stderr, when there is one
        // Only the start of the version is given, so a new minor version does not break the row.
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("morepo1 1.") << QString();
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << QStringLiteral("morepo1 1.") << QString();
        // The home differs from row to row, so "~" stands for it and is replaced before comparing.
        // The newline at the end makes sure that the folder's name stops there.
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                                << QStringLiteral("~/.local/share/morepo1\n") << QString();
        // Qt's own option comes first and names a platform that needs a display, which Start()
        // takes away. The row passes only if -h is answered without opening that platform.
        QTest::newRow("-h after a Qt option") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-h")}
                                              << 0 << QStringLiteral("Usage: morepo1") << QString();
        QTest::newRow("--bogus") << QStringList{QStringLiteral("--bogus")} << 2 << QString()
                                 << QStringLiteral("morepo1: Unknown option 'bogus'. (morepo1 --help)\n");
        // The wrong option wins although --help stands before it: the whole line is parsed before
        // a command is carried out.
        QTest::newRow("--bogus with --help") << QStringList{QStringLiteral("--help"), QStringLiteral("--bogus")} << 2
                                             << QString() << QStringLiteral("morepo1: Unknown option 'bogus'. (morepo1 --help)\n");
        const QString help = QStringLiteral(" (morepo1 --help)\n");
        // 26 is the first number past the last kind, and it follows a good one, so every entry of
        // the list has to be checked, not just the first.
        QTest::newRow("--worksheet: no kind") << QStringList{QStringLiteral("--worksheet"), QStringLiteral("1,26"), QStringLiteral("--out"), QStringLiteral("a.pdf")}
                                              << 2 << QString()
                                              << QStringLiteral("morepo1: --worksheet: '26' is no kind; kinds are 1 to 25, e.g. --worksheet 1,7,18") + help;
        // "1,,7" splits into "1", "" and "7"; the empty middle entry is refused and quoted as '',
        // not skipped.
        QTest::newRow("--worksheet: not a number") << QStringList{QStringLiteral("--worksheet"), QStringLiteral("1,,7"), QStringLiteral("--out"), QStringLiteral("a.pdf")}
                                                   << 2 << QString()
                                                   << QStringLiteral("morepo1: --worksheet: '' is no kind; kinds are 1 to 25, e.g. --worksheet 1,7,18") + help;
        QTest::newRow("--worksheet: no --out") << QStringList{QStringLiteral("--worksheet"), QStringLiteral("1")} << 2 << QString()
                                               << QStringLiteral("morepo1: --worksheet needs --out FILE.pdf") + help;
        // 0 lies just below the allowed 1 to 50.
        QTest::newRow("--worksheet: bad --sheets") << QStringList{QStringLiteral("--worksheet"), QStringLiteral("1"), QStringLiteral("--sheets"), QStringLiteral("0"), QStringLiteral("--out"), QStringLiteral("a.pdf")}
                                                   << 2 << QString()
                                                   << QStringLiteral("morepo1: --sheets must be a number from 1 to 50, not '0'") + help;
        // -1 lies just below the range, whose upper end 4294967295 is the largest unsigned 32-bit
        // number. The message also shows that "-1" was read as the value of --seed and not as an
        // option of its own.
        QTest::newRow("--worksheet: bad --seed") << QStringList{QStringLiteral("--worksheet"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("-1"), QStringLiteral("--out"), QStringLiteral("a.pdf")}
                                                 << 2 << QString()
                                                 << QStringLiteral("morepo1: --seed must be a number from 0 to 4294967295, not '-1'") + help;
        QTest::newRow("--seed alone") << QStringList{QStringLiteral("--seed"), QStringLiteral("5")} << 2 << QString()
                                      << QStringLiteral("morepo1: --seed belongs to --worksheet") + help;
        QTest::newRow("an argument") << QStringList{QStringLiteral("Player1.dat")} << 2 << QString()
                                     << QStringLiteral("morepo1: unexpected argument 'Player1.dat' (morepo1 --help)\n");
        QTest::newRow("--export-csv without --out")
            << QStringList{QStringLiteral("--export-csv"), QStringLiteral("1")} << 2 << QString()
            << QStringLiteral("morepo1: --export-csv and --out go together (morepo1 --help)\n");
        QTest::newRow("--out alone") << QStringList{QStringLiteral("--out"), QStringLiteral("a.csv")} << 2 << QString()
                                     << QStringLiteral("morepo1: --out goes with --export-csv or --worksheet (morepo1 --help)\n");
        QTest::newRow("two commands")
            << QStringList{QStringLiteral("--export-csv"), QStringLiteral("1"), QStringLiteral("--worksheet"), QStringLiteral("1"),
                           QStringLiteral("--out"), QStringLiteral("a.csv")}
            << 2 << QString() << QStringLiteral("morepo1: --export-csv and --worksheet are two commands: give one (morepo1 --help)\n");
        // 0 and 6 lie just outside 1 to 5, "x" is no number and "1.5" no whole one. All four give
        // the same message, with the text quoted as it was typed.
        for (const char *number : {"0", "6", "x", "1.5"})
            QTest::addRow("--export-csv %s", number)
                << QStringList{QStringLiteral("--export-csv"), QString::fromLatin1(number), QStringLiteral("--out"),
                               QStringLiteral("a.csv")}
                << 2 << QString()
                << QStringLiteral("morepo1: player number '%1' is not 1 to 5 (morepo1 --help)\n").arg(QLatin1String(number));
        // 11 kinds and 50 sheets are each allowed alone; only their product, 11 x 50 = 550, passes
        // the limit of 500.
        QTest::newRow("--worksheet: too many sheets in all")
            << QStringList{QStringLiteral("--worksheet"), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11"), QStringLiteral("--sheets"),
                           QStringLiteral("50"), QStringLiteral("--out"), QStringLiteral("a.pdf")}
            << 2 << QString()
            << QStringLiteral("morepo1: 11 kinds x 50 sheets make 550 sheets; one PDF holds at most 500 (morepo1 --help)\n");
        QTest::newRow("--school-teacher without a class")
            << QStringList{QStringLiteral("--school-teacher"), QStringLiteral("teacher_a")} << 2 << QString()
            << QStringLiteral("morepo1: --school-teacher needs a role and a class: --school-teacher ROLE CLASS "
                              "(morepo1 --help)\n");
        // The option takes a role and one class; the third word is left over and is named as an
        // unexpected argument.
        QTest::newRow("--school-teacher with two classes")
            << QStringList{QStringLiteral("--school-teacher"), QStringLiteral("teacher_a"), QStringLiteral("1くみ"),
                           QStringLiteral("2くみ")}
            << 2 << QString() << QStringLiteral("morepo1: unexpected argument '2くみ' (morepo1 --help)\n");
        QTest::newRow("--school-teacher with --school-setup")
            << QStringList{QStringLiteral("--school-setup"), QStringLiteral("--school-teacher"), QStringLiteral("t"),
                           QStringLiteral("1くみ")}
            << 2 << QString() << QStringLiteral("morepo1: give one command at a time (morepo1 --help)\n");
        // Player 1 is a valid number, so this is status 1 and not 2. The records folder does not
        // exist in the new home, which counts as 0 registered, and the run must not create it.
        QTest::newRow("--export-csv with no players")
            << QStringList{QStringLiteral("--export-csv"), QStringLiteral("1"), QStringLiteral("--out"), QStringLiteral("a.csv")}
            << 1 << QString() << QStringLiteral("morepo1: there is no player 1 (0 registered in ~/.local/share/morepo1)\n");
    }
    void printsOrRefuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir home;
        const Run run = Start(installed_, arguments, home.path());
        QCOMPARE(run.status, status);
        // stdout only has to hold the text somewhere, while stderr below is compared whole: an
        // extra line there, such as a library's warning, fails the row.
        QVERIFY2(run.out.contains(QString(out).replace(QLatin1Char('~'), home.path())), qPrintable(run.out));
        QCOMPARE(run.err, QString(err).replace(QLatin1Char('~'), home.path()));
        QCOMPARE(FileCount(home.path()), 0);
        QCOMPARE(FileCount(prefix_.path() + QStringLiteral("/share/morepo1")), 0);
    }

    // The manual page lists the very options --help prints, no more and no fewer.
    void manualPageListsTheOptions()
    {
        QTemporaryDir home;
        const Run run = Start(installed_, {QStringLiteral("--help")}, home.path());
        QCOMPARE(run.status, 0);
        QStringList help;
        // An option's line starts with exactly two spaces, then perhaps a short form, then the
        // long name, which is captured: "  -h, --help" gives "help". Deeper lines, where a
        // description runs on, do not match.
        const QRegularExpression helpOption(QStringLiteral("^  (?:-\\w, )?--([a-z-]+)"),
                                            QRegularExpression::MultilineOption);
        for (auto it = helpOption.globalMatch(run.out); it.hasNext();)
            help << it.next().captured(1);

        QFile page(QStringLiteral(MOREPO_MANPAGE));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString manual = QString::fromUtf8(page.readAll());
        const qsizetype from = manual.indexOf(QStringLiteral(".SH OPTIONS"));
        // Cuts out the section from its heading to the next one. The search for the end starts at
        // from + 1, or it would find the OPTIONS heading itself and give an empty text.
        const QString options = manual.mid(from, manual.indexOf(QStringLiteral(".SH "), from + 1) - from);
        QStringList listed;
        // In the page an entry is a .TP line followed by .B, .BI or .BR, and its dashes are
        // written with a backslash. The capture lets backslashes through and they are removed
        // afterwards: "\-\-export\-csv" is captured as "export\-csv" and listed as "export-csv".
        const QRegularExpression manOption(QStringLiteral("^\\.TP\n\\.B[IR]? (?:\\\\-\\w \", \" )?\\\\-\\\\-([a-z\\\\-]+)"),
                                           QRegularExpression::MultilineOption);
        for (auto it = manOption.globalMatch(options); it.hasNext();)
            listed << it.next().captured(1).remove(QLatin1Char('\\'));

        // Two empty lists would be equal, so a pattern that no longer matched anything could pass
        // unseen. One option known to exist rules that out for the help, and the comparison then
        // for the page.
        QVERIFY(help.contains(QStringLiteral("export-csv")));
        // The two texts may have different orders, so both lists are sorted. An option listed
        // twice in one of them still makes them differ.
        help.sort();
        listed.sort();
        QCOMPARE(listed, help);
    }

    // Two children registered, the second with a test and a practice; the
    // program "running" (its single-copy socket held by this test).
    void exportsCsvBesideARunningCopy_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("outName");  // inside the output folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QList<QStringList>>("rows");
        const QStringList header = {QStringLiteral("名前"), QStringLiteral("日時"), QStringLiteral("モード"),
                                    QStringLiteral("種類の番号"), QStringLiteral("種類"), QStringLiteral("問題数"),
                                    QStringLiteral("答えた数"), QStringLiteral("正解数"), QStringLiteral("点数"),
                                    QStringLiteral("秒数"), QStringLiteral("合格")};
        // The rows are the two sets written to Kiroku11.dat by the test. The first, stored as
        // "20260601 093015 " with 10 problems, 10 answered, 7 right, 95 seconds and true, must
        // come out as 2026-06-01 09:30:15, 10, 10, 7, 70 points, 95 and ○; 5 right of 10 gives 50
        // points. The comma in the child's name tests that the cell is quoted.
        QTest::newRow("second child") << QStringLiteral("2") << QStringLiteral("b.csv") << 0 << QString()
                                      << QList<QStringList>{header,
                                                            {QStringLiteral("は,な"), QStringLiteral("2026-06-01 09:30:15"),
                                                             QStringLiteral("しけん"), QStringLiteral("1"),
                                                             QStringLiteral("もののかず１"), QStringLiteral("10"),
                                                             QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("70"),
                                                             QStringLiteral("95"), QStringLiteral("○")},
                                                            {QStringLiteral("は,な"), QStringLiteral("2026-06-02 18:05:00"),
                                                             QStringLiteral("れんしゅう"), QStringLiteral("2"),
                                                             QStringLiteral("かずをくらべる１(１～５)"), QStringLiteral("10"),
                                                             QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("50"),
                                                             QStringLiteral("200"), QStringLiteral("×")}};
        // A registered child without a history is no failure: the file is written with its header
        // alone.
        QTest::newRow("first child, no history file") << QStringLiteral("1") << QStringLiteral("a.csv") << 0 << QString()
                                                       << QList<QStringList>{header};
        // 3 is within 1 to 5, so the command line is right, but only two children are registered:
        // status 1.
        QTest::newRow("no third child") << QStringLiteral("3") << QStringLiteral("c.csv") << 1
                                        << QStringLiteral("morepo1: there is no player 3 (2 registered in ~/.local/share/morepo1)\n")
                                        << QList<QStringList>{};
        // The folder "missing" is never made, so the file cannot be created. "@" stands for the
        // output folder, whose path is known only when the row runs.
        QTest::newRow("unwritable output") << QStringLiteral("2") << QStringLiteral("missing/b.csv") << 1
                                           << QStringLiteral("morepo1: cannot write @/missing/b.csv; nothing written\n")
                                           << QList<QStringList>{};
    }
    void exportsCsvBesideARunningCopy()
    {
        QFETCH(QString, player);
        QFETCH(QString, outName);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(QList<QStringList>, rows);
        QTemporaryDir home, output, runtime;
        const QString records = home.path() + QStringLiteral("/.local/share/morepo1");
        QVERIFY(QDir().mkpath(records));
        // Six places for five children: index 0 stays unused, so an index is the player's number.
        // The 2 given to EncodePlayerTable is the count that the error message repeats as "2
        // registered".
        std::array<PlayerRecord, 6> players{};
        players[1].Name = QStringLiteral("ゆうと");
        players[2].Name = QStringLiteral("は,な");
        QFile file(records + QStringLiteral("/Player1.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(EncodePlayerTable(players, 2));
        file.close();
        file.setFileName(records + QStringLiteral("/Kiroku11.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The sets are written one behind the other, and the export must keep this order.
        file.write(EncodeHistory({StudyMode::Test, 1, QStringLiteral("20260601 093015 "), 10, 10, 7, 95, true}));
        file.write(EncodeHistory({StudyMode::Practice, 2, QStringLiteral("20260602 180500 "), 10, 10, 5, 200, false}));
        file.close();

        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        // Set before Claim() and still set at Start(), which passes it on, so this test and the
        // program share one runtime folder. A temporary one keeps the test apart from a copy the
        // user may have running.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        SingleInstance running;
        QVERIFY(running.Claim());
        // Taken after the records are written and the claim is made, so whatever differs after the
        // run was done by the program.
        const auto before = FolderBytes(home.path());
        const QString out = output.filePath(outName);
        const Run run = Start(installed_, {QStringLiteral("--export-csv"), player, QStringLiteral("--out"), out}, home.path());
        qputenv("XDG_RUNTIME_DIR", oldRuntime);

        QCOMPARE(run.status, status);
        QCOMPARE(run.err, QString(err).replace(QLatin1Char('~'), home.path()).replace(QLatin1Char('@'), output.path()));
        QCOMPARE(run.out, QString());
        QCOMPARE(FolderBytes(home.path()), before);
        QCOMPARE(FileCount(prefix_.path() + QStringLiteral("/share/morepo1")), 0);
        QFile csv(out);
        // The file exists exactly when the run succeeded; a refused or failed export must leave
        // nothing under that name.
        QCOMPARE(csv.exists(), status == 0);
        if (status != 0)
            return;
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        // The three bytes are the UTF-8 byte order mark. They are cut off before parsing, or they
        // would stick to the first heading and it would not compare equal.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        bool ok = false;
        QCOMPARE(ReadCsv(QString::fromUtf8(bytes.mid(3)), &ok), rows);
        QVERIFY(ok);
    }

    // No command writes over a record, nor puts a plain file in place of a
    // folder, a device, a pipe or a link: refused before anything is read.
    void refusesAnOutOverTheRecordsOrNoPlainFile_data()
    {
        QTest::addColumn<QString>("command");  // export or worksheet
        QTest::addColumn<QString>("target");   // ~ the records folder, @ the output folder
        QTest::addColumn<QString>("why");
        const QString inRecords = QStringLiteral("is in the records folder ~, which holds the children's records; give a file elsewhere");
        const QString notPlain = QStringLiteral("is not a regular file; give a new name or a file to replace");
        // Both commands get the same seven targets and must give the same message, which makes 14
        // rows.
        for (const QString &command : {QStringLiteral("export"), QStringLiteral("worksheet")}) {
            const QByteArray c = command.toLatin1();
            QTest::addRow("%s: a history", c.constData()) << command << QStringLiteral("~/Kiroku10.dat") << inRecords;
            QTest::addRow("%s: a new name among the records", c.constData()) << command << QStringLiteral("~/new.csv") << inRecords;
            QTest::addRow("%s: the records folder", c.constData()) << command << QStringLiteral("~") << inRecords;
            // The output folder and the home lie side by side, so going up from one leads into the
            // records. Comparing the typed path with the folder's would miss this; it has to be
            // resolved first.
            QTest::addRow("%s: the records folder by another path", c.constData())
                << command << QStringLiteral("@/../home/.local/share/morepo1/Player1.dat") << inRecords;
            QTest::addRow("%s: a pipe", c.constData()) << command << QStringLiteral("@/pipe") << notPlain;
            // The link lies outside the records but points into them. It is refused for being a
            // link, so the reason is the one for no plain file.
            QTest::addRow("%s: a link to a history", c.constData()) << command << QStringLiteral("@/link") << notPlain;
            QTest::addRow("%s: a folder", c.constData()) << command << QStringLiteral("@/folder") << notPlain;
        }
    }
    void refusesAnOutOverTheRecordsOrNoPlainFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QFETCH(QString, why);
        // One folder holds both home and output, which the row that goes through "@/../home"
        // depends on.
        QTemporaryDir top;
        const QString home = top.filePath(QStringLiteral("home"));
        const QString output = top.filePath(QStringLiteral("output"));
        const QString records = home + QStringLiteral("/.local/share/morepo1");
        QVERIFY(QDir().mkpath(records) && QDir().mkpath(output + QStringLiteral("/folder")));
        std::array<PlayerRecord, 6> players{};
        players[1].Name = QStringLiteral("ゆうと");
        QFile file(records + QStringLiteral("/Player1.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(EncodePlayerTable(players, 1)) == 28);
        file.close();
        file.setFileName(records + QStringLiteral("/Kiroku10.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(EncodeHistory({StudyMode::Test, 1, QStringLiteral("20260601 093015 "), 10, 10, 7, 95, true}));
        file.close();
        // Opening a pipe for writing can block until somebody reads it. A program that tried would
        // hang until Start() gave up, and its status would be -1 instead of 2.
        QVERIFY(::mkfifo(QFile::encodeName(output + QStringLiteral("/pipe")).constData(), 0600) == 0);
        QVERIFY(QFile::link(records + QStringLiteral("/Kiroku10.dat"), output + QStringLiteral("/link")));
        const auto before = FolderBytes(home);
        const QString out = QString(target).replace(QLatin1Char('~'), records).replace(QLatin1Char('@'), output);
        const QStringList arguments = command == QLatin1String("export")
                                          ? QStringList{QStringLiteral("--export-csv"), QStringLiteral("1"), QStringLiteral("--out"), out}
                                          : QStringList{QStringLiteral("--worksheet"), QStringLiteral("1"), QStringLiteral("--out"), out};
        const Run run = Start(installed_, arguments, home);
        QCOMPARE(run.status, 2);
        // The message quotes the path as it was given, ".." included, while the reason names the
        // records folder plainly. Here "~" stands for the records folder, not for the home as in
        // the other tests.
        QCOMPARE(run.err, QStringLiteral("morepo1: --out %1 %2; nothing written\n").arg(out, QString(why).replace(QLatin1Char('~'), records)));
        QCOMPARE(FolderBytes(home), before);
        // The message alone does not show that nothing was replaced: the pipe, the link and the
        // folder must each still be what they were.
        QVERIFY(!QFileInfo(output + QStringLiteral("/pipe")).isFile());
        QVERIFY(QFileInfo(output + QStringLiteral("/link")).isSymLink());
        QVERIFY(QFileInfo(output + QStringLiteral("/folder")).isDir());
        // Exactly the folder, the pipe and the link, so no half-written or temporary file was left
        // beside them. QDir::System is needed for the pipe to be listed.
        QCOMPARE(QDir(output).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 3);
    }
};

// Gives the test a QCoreApplication only, so it runs without a display itself. The .moc file is
// included below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
