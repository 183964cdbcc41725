// The program's command line, run as a process without a display: --help and
// --version print and end with 0, a wrong option ends with 2 and one line, and
// none of them makes a file or opens a window.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The program with an empty home, no display and no platform: a window could not open.
Run Start(const QString &program, const QStringList &arguments, const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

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

class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir prefix_;
    QString installed_;
private slots:
    void initTestCase()
    {
        // A copy of the program in an installed layout, to see which records folder it names.
        QVERIFY(QDir().mkpath(prefix_.path() + QStringLiteral("/bin")));
        QVERIFY(QDir().mkpath(prefix_.path() + QStringLiteral("/share/morepo1")));
        installed_ = prefix_.path() + QStringLiteral("/bin/morepo1");
        QVERIFY(QFile::copy(QStringLiteral(MOREPO_PROGRAM), installed_));
    }

    void printsOrRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // a text stdout holds ("~" is the home)
        QTest::addColumn<QString>("err");  // the one line on stderr, when there is one
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("morepo1 1.") << QString();
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << QStringLiteral("morepo1 1.") << QString();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                                << QStringLiteral("~/.local/share/morepo1\n") << QString();
        QTest::newRow("-h after a Qt option") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-h")}
                                              << 0 << QStringLiteral("Usage: morepo1") << QString();
        QTest::newRow("--bogus") << QStringList{QStringLiteral("--bogus")} << 2 << QString()
                                 << QStringLiteral("morepo1: Unknown option 'bogus'. (morepo1 --help)\n");
        QTest::newRow("--bogus with --help") << QStringList{QStringLiteral("--help"), QStringLiteral("--bogus")} << 2
                                             << QString() << QStringLiteral("morepo1: Unknown option 'bogus'. (morepo1 --help)\n");
        const QString help = QStringLiteral(" (morepo1 --help)\n");
        QTest::newRow("--worksheet: no kind") << QStringList{QStringLiteral("--worksheet"), QStringLiteral("1,26"), QStringLiteral("--out"), QStringLiteral("a.pdf")}
                                              << 2 << QString()
                                              << QStringLiteral("morepo1: --worksheet: '26' is no kind; kinds are 1 to 25, e.g. --worksheet 1,7,18") + help;
        QTest::newRow("--worksheet: not a number") << QStringList{QStringLiteral("--worksheet"), QStringLiteral("1,,7"), QStringLiteral("--out"), QStringLiteral("a.pdf")}
                                                   << 2 << QString()
                                                   << QStringLiteral("morepo1: --worksheet: '' is no kind; kinds are 1 to 25, e.g. --worksheet 1,7,18") + help;
        QTest::newRow("--worksheet: no --out") << QStringList{QStringLiteral("--worksheet"), QStringLiteral("1")} << 2 << QString()
                                               << QStringLiteral("morepo1: --worksheet needs --out FILE.pdf") + help;
        QTest::newRow("--worksheet: bad --sheets") << QStringList{QStringLiteral("--worksheet"), QStringLiteral("1"), QStringLiteral("--sheets"), QStringLiteral("0"), QStringLiteral("--out"), QStringLiteral("a.pdf")}
                                                   << 2 << QString()
                                                   << QStringLiteral("morepo1: --sheets must be a number from 1 to 50, not '0'") + help;
        QTest::newRow("--worksheet: bad --seed") << QStringList{QStringLiteral("--worksheet"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("-1"), QStringLiteral("--out"), QStringLiteral("a.pdf")}
                                                 << 2 << QString()
                                                 << QStringLiteral("morepo1: --seed must be a number from 0 to 4294967295, not '-1'") + help;
        QTest::newRow("--seed alone") << QStringList{QStringLiteral("--seed"), QStringLiteral("5")} << 2 << QString()
                                      << QStringLiteral("morepo1: --seed belongs to --worksheet") + help;
        QTest::newRow("an argument") << QStringList{QStringLiteral("Player1.dat")} << 2 << QString()
                                     << QStringLiteral("morepo1: unexpected argument 'Player1.dat' (morepo1 --help)\n");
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
        QVERIFY2(run.out.contains(QString(out).replace(QLatin1Char('~'), home.path())), qPrintable(run.out));
        QCOMPARE(run.err, err);
        QCOMPARE(FileCount(home.path()), 0);
        QCOMPARE(FileCount(prefix_.path() + QStringLiteral("/share/morepo1")), 0);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
