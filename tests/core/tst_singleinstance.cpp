// Only one copy runs for each user, through a socket in a folder only that
// user can enter: a second claim asks the first to come forward, a socket left
// by a killed copy blocks nothing, and an unsafe folder is never used.
#include "core/PrivateFolder.h"
#include "core/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket file as a copy killed with SIGKILL leaves it: bound, never removed.
void LeaveStaleSocket(const QString &path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    QVERIFY(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    close(fd);
    QVERIFY(QFile::exists(path));
}

// XDG_RUNTIME_DIR and TMPDIR pointed at folders of the test for one case.
class Environment {
public:
    Environment(const QByteArray &runtime, const QByteArray &temp)
        : runtime_(qgetenv("XDG_RUNTIME_DIR")), temp_(qgetenv("TMPDIR"))
    {
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TMPDIR", temp);
    }
    ~Environment()
    {
        qputenv("XDG_RUNTIME_DIR", runtime_);
        qputenv("TMPDIR", temp_);
    }

private:
    QByteArray runtime_, temp_;
};

}  // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondClaimAsksTheFirst()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("morepo1.socket"));
        SingleInstance first(path);
        QVERIFY(first.Claim());
        QSignalSpy asked(&first, &SingleInstance::ActivationRequested);
        SingleInstance second(path);
        QVERIFY(!second.Claim());
        QVERIFY(asked.wait(2000));
    }

    void aCopyThatIsGoneBlocksNothing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("morepo1.socket"));
        {
            SingleInstance earlier(path);
            QVERIFY(earlier.Claim());
        }
        SingleInstance next(path);
        QVERIFY(next.Claim());
    }

    void aKilledCopysSocketIsRemovedAndTaken()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("morepo1.socket"));
        LeaveStaleSocket(path);
        SingleInstance next(path);
        QVERIFY(next.Claim());
        QSignalSpy asked(&next, &SingleInstance::ActivationRequested);
        SingleInstance another(path);
        QVERIFY(!another.Claim());  // the new copy really listens there
        QVERIFY(asked.wait(2000));
    }

    void withoutAPrivateFolderTheProgramStillStarts()
    {
        SingleInstance unguarded{QString()};
        QVERIFY(unguarded.Claim());
    }

    void privateFolderIsChosenSafely_data()
    {
        QTest::addColumn<int>("runtimeMode");  // 0: XDG_RUNTIME_DIR unset
        QTest::addColumn<int>("tempFolderMode");  // mode of an existing morepo1-<uid>; 0: none yet
        QTest::addColumn<QString>("chosen");  // "runtime", "temp" or "" (none)
        QTest::newRow("runtime folder 0700") << 0700 << 0 << "runtime";
        QTest::newRow("runtime folder open to others") << 0755 << 0 << "temp";
        QTest::newRow("no runtime folder, temp made") << 0 << 0 << "temp";
        QTest::newRow("temp folder already private") << 0 << 0700 << "temp";
        QTest::newRow("temp folder open to others") << 0 << 0777 << "";
        QTest::newRow("temp folder readable by group") << 0750 << 0750 << "";
    }

    void privateFolderIsChosenSafely()
    {
        QFETCH(int, runtimeMode);
        QFETCH(int, tempFolderMode);
        QFETCH(QString, chosen);
        QTemporaryDir base;
        const QString runtime = base.filePath(QStringLiteral("run"));
        const QString temp = base.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(temp));
        const QString own = temp + QStringLiteral("/morepo1-%1").arg(getuid());
        if (runtimeMode) {
            QVERIFY(QDir().mkpath(runtime));
            QVERIFY(chmod(QFile::encodeName(runtime).constData(), mode_t(runtimeMode)) == 0);
        }
        if (tempFolderMode) {
            QVERIFY(QDir().mkpath(own));
            QVERIFY(chmod(QFile::encodeName(own).constData(), mode_t(tempFolderMode)) == 0);
        }
        Environment environment(runtimeMode ? QFile::encodeName(runtime) : QByteArray(), QFile::encodeName(temp));
        const QString expected = chosen == QLatin1String("runtime") ? runtime
                                 : chosen == QLatin1String("temp") ? own
                                                                   : QString();
        QCOMPARE(PrivateRuntimeFolder(), expected);
        if (chosen == QLatin1String("temp")) {
            QFileInfo made(own);
            QCOMPARE(int(made.permissions() & 0x0077), 0);  // nothing for group or others
            QCOMPARE(SingleInstance::DefaultSocketPath(), own + QStringLiteral("/morepo1.socket"));
        }
    }

    void aLinkOrAnotherUsersFolderIsRefused()
    {
        QTemporaryDir base;
        const QString real = base.filePath(QStringLiteral("real"));
        QVERIFY(QDir().mkpath(real));
        QVERIFY(chmod(QFile::encodeName(real).constData(), 0700) == 0);
        const QString link = base.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(real, link));
        QVERIFY(IsPrivateFolder(real, getuid()));
        QVERIFY(!IsPrivateFolder(link, getuid()));
        QVERIFY(!IsPrivateFolder(real, getuid() + 1));
        QVERIFY(!IsPrivateFolder(base.filePath(QStringLiteral("missing")), getuid()));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
