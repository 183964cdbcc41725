// Only one copy runs for each user, through a socket in a folder only that
// user can enter: a second claim asks the first to come forward, a socket left
// by a killed copy blocks nothing, and an unsafe folder is never used. Qt's own
// local sockets stand in on the other side: the words on the wire stay theirs.
#include "core/PrivateFolder.h"
#include "core/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

sockaddr_un AddressOf(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // qstrncpy ends the text with a zero and cuts whatever does not fit, without a word. Paths
    // given to this helper must therefore be shorter than sun_path.
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    return address;
}

bool Connect(int fd, const QString &path)
{
    const sockaddr_un address = AddressOf(path);
    // On failure errno still holds the reason from connect, and a caller that wants it must read
    // it before its next system call.
    return connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
}

// A socket file as a copy killed with SIGKILL leaves it: bound, never removed.
void LeaveStaleSocket(const QString &path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(path);
    // A failing QVERIFY returns from this helper only; the case that called it is marked failed
    // but runs on.
    QVERIFY(bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
    // Closing the descriptor does not remove the file. Nothing listens behind it any more, so a
    // later connect to it is refused.
    close(fd);
    QVERIFY(QFile::exists(path));
}

// The socket files in a folder.
int SocketsIn(const QString &folder)
{
    int sockets = 0;
    // QDir leaves sockets out unless System is asked for, and names with a leading dot unless
    // Hidden is.
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden)) {
        struct stat st {};
        // lstat looks at the entry itself, so a link that points to a socket is not counted.
        if (lstat(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            ++sockets;
    }
    return sockets;
}

// XDG_RUNTIME_DIR and TMPDIR pointed at folders of the test for one case.
class Environment {
public:
    // The old values are read in the initialiser list, before the body overwrites them.
    Environment(const QByteArray &runtime, const QByteArray &temp)
        : runtime_(qgetenv("XDG_RUNTIME_DIR")), temp_(qgetenv("TMPDIR"))
    {
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TMPDIR", temp);
    }
    // Runs also when a failed check leaves the case early, so the test folders do not leak into
    // the next case.
    ~Environment()
    {
        qputenv("XDG_RUNTIME_DIR", runtime_);
        qputenv("TMPDIR", temp_);
    }

private:
    QByteArray runtime_, temp_;
};

}  // namespace

// Claim returns true when this copy may run and false when another one holds the path. Both sides
// live in one thread here, so a listening copy gets to its callers only while an event loop runs,
// as in QSignalSpy::wait, qWait or QTRY_COMPARE. A fresh temporary folder for each socket keeps
// the cases apart.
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
        // wait counts only a signal that arrives while it runs. The second claim has thus returned
        // before the first copy answers, and must not depend on that answer.
        QVERIFY(asked.wait(2000));
    }

    void aCopyThatIsGoneBlocksNothing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("morepo1.socket"));
        {
            // The inner block ends this copy's life before the next one claims the same path.
            SingleInstance earlier(path);
            QVERIFY(earlier.Claim());
        }
        QVERIFY(!QFile::exists(path));  // a copy that ends cleanly takes its socket file along
        SingleInstance next(path);
        QVERIFY(next.Claim());
    }

    void aKilledCopysSocketIsRemovedAndTaken()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("morepo1.socket"));
        LeaveStaleSocket(path);
        SingleInstance next(path);
        // The socket file exists at this point, so its mere presence must not be taken for a
        // running copy.
        QVERIFY(next.Claim());
        QSignalSpy asked(&next, &SingleInstance::ActivationRequested);
        SingleInstance another(path);
        QVERIFY(!another.Claim());  // the new copy really listens there
        QVERIFY(asked.wait(2000));
    }

    void aQtLocalSocketIsAnsweredOnceAndLetGo()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("morepo1.socket"));
        SingleInstance running(path);
        QVERIFY(running.Claim());
        QSignalSpy asked(&running, &SingleInstance::ActivationRequested);
        QLocalSocket client;
        QByteArray answer;
        // The answer is gathered as it comes in, because the other side closes the connection soon
        // after sending it.
        connect(&client, &QLocalSocket::readyRead, &client, [&] { answer += client.readAll(); });
        client.connectToServer(path);
        QVERIFY(client.waitForConnected(1000));
        client.write("activate\n");
        QVERIFY(client.flush());
        // The client never closes the connection itself, so reaching this state shows that the
        // running copy let go. The waiting also turns the event loop that serves the request.
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(answer, QByteArray("ok\n"));
        QCOMPARE(asked.count(), 1);
    }

    void aQtLocalServerIsAskedAndKept()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("morepo1.socket"));
        QLocalServer running;
        QVERIFY(running.listen(path));
        SingleInstance second(path);
        // The server has not accepted anything yet; the connection only waits in its queue. The
        // claim must send its request and return all the same.
        QVERIFY(!second.Claim());
        QVERIFY(running.waitForNewConnection(1000));
        QLocalSocket *request = running.nextPendingConnection();
        // The request may already be in the buffer, and then waitForReadyRead would wait for more
        // that never comes. Hence the look at bytesAvailable first.
        QVERIFY(request->bytesAvailable() > 0 || request->waitForReadyRead(1000));
        QCOMPARE(request->readAll(), QByteArray("activate\n"));
        QVERIFY(QFile::exists(path));
    }

    void aSilentClientHoldsUpNoOne()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("morepo1.socket"));
        SingleInstance running(path);
        QVERIFY(running.Claim());
        QSignalSpy asked(&running, &SingleInstance::ActivationRequested);
        const int silent = socket(AF_UNIX, SOCK_STREAM, 0);
        // This descriptor connects and sends nothing, so the running copy is left with a caller
        // whose request never ends.
        QVERIFY(Connect(silent, path));
        QTest::qWait(50);  // the running copy has taken the silent connection
        SingleInstance second(path);
        QVERIFY(!second.Claim());
        QVERIFY(asked.wait(2000));
        close(silent);
        QTest::qWait(50);
        QCOMPARE(asked.count(), 1);  // a connection that ends without a word asks nothing
    }

    void aCopyTooBusyToTakeTheCallStaysTheOne()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("morepo1.socket"));
        const int busy = socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = AddressOf(path);
        QVERIFY(bind(busy, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
        // A backlog of 0 keeps the queue as short as the system allows, and accept is never
        // called, so it cannot drain.
        QVERIFY(listen(busy, 0) == 0);
        // Its queue filled by callers it has not taken yet.
        std::vector<int> waiting;
        int refusal = 0;
        // The bound of 64 ends the loop if the queue never fills; refusal then stays 0 and the
        // compare below fails.
        while (!refusal && waiting.size() < 64) {
            // A blocking connect would hang on a full queue, while a non-blocking one fails at
            // once.
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (Connect(fd, path)) {
                waiting.push_back(fd);
            } else {
                // Saved before close, which may change errno.
                refusal = errno;
                close(fd);
            }
        }
        // EAGAIN means that somebody listens but has no room, unlike the refusal a stale socket
        // gives. The claim below has to tell the two apart. The waiting descriptors stay open
        // until then to keep the queue full.
        QCOMPARE(refusal, EAGAIN);
        SingleInstance second(path);
        QVERIFY(!second.Claim());
        QVERIFY(QFile::exists(path));  // neither removed nor taken
        for (const int fd : waiting)
            close(fd);
        close(busy);
    }

    void theSocketFileIsThisUsersAlone()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("morepo1.socket"));
        const mode_t before = umask(0);  // the file's mode is the program's, not the umask's luck
        SingleInstance running(path);
        // The result is kept and checked only after the umask is back, since a failing QVERIFY
        // would return and leave the whole process with a umask of 0.
        const bool claimed = running.Claim();
        umask(before);
        QVERIFY(claimed);
        struct stat st {};
        QVERIFY(lstat(QFile::encodeName(path).constData(), &st) == 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        // In octal, 0077 covers the rights of group and others; the next check wants both read and
        // write for the owner.
        QCOMPARE(st.st_mode & 0077, mode_t(0));
        QCOMPARE(st.st_mode & 0600, mode_t(0600));
    }

    void aPathTooLongForASocketRunsUnguarded()
    {
        QTemporaryDir folder;
        // The file name alone already fills sun_path, leaving no room for the folder or the
        // closing zero.
        const QString path = folder.filePath(QString(sizeof(sockaddr_un::sun_path), QLatin1Char('s')));
        SingleInstance first(path);
        QVERIFY(first.Claim());
        SingleInstance second(path);
        // Without a usable socket no copy can see the other, so both claims succeed.
        QVERIFY(second.Claim());
        QCOMPARE(SocketsIn(folder.path()), 0);  // no shortened path was taken instead
    }

    void withoutAPrivateFolderTheProgramStillStarts()
    {
        // The braces matter: with round brackets this line would declare a function.
        SingleInstance unguarded{QString()};
        QVERIFY(unguarded.Claim());
    }

    void privateFolderIsChosenSafely_data()
    {
        QTest::addColumn<int>("runtimeMode");  // 0: XDG_RUNTIME_DIR unset
        QTest::addColumn<int>("tempFolderMode");  // mode of an existing morepo1-<uid>; 0: none yet
        QTest::addColumn<QString>("chosen");  // "runtime", "temp" or "" (none)
        QTest::newRow("runtime folder 0700") << 0700 << 0 << "runtime";
        // A runtime folder that others may enter is passed over, and the folder under TMPDIR is
        // made instead.
        QTest::newRow("runtime folder open to others") << 0755 << 0 << "temp";
        QTest::newRow("no runtime folder, temp made") << 0 << 0 << "temp";
        QTest::newRow("temp folder already private") << 0 << 0700 << "temp";
        // An existing folder with the wrong mode is neither repaired nor used, and the result is
        // no folder at all.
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
            // The mode is set by chmod because what mkpath gives depends on the umask.
            QVERIFY(chmod(QFile::encodeName(runtime).constData(), mode_t(runtimeMode)) == 0);
        }
        if (tempFolderMode) {
            QVERIFY(QDir().mkpath(own));
            QVERIFY(chmod(QFile::encodeName(own).constData(), mode_t(tempFolderMode)) == 0);
        }
        // Made after base, so the temporary folder itself is created under the old TMPDIR, and the
        // variables are put back before that folder is deleted.
        Environment environment(runtimeMode ? QFile::encodeName(runtime) : QByteArray(), QFile::encodeName(temp));
        const QString expected = chosen == QLatin1String("runtime") ? runtime
                                 : chosen == QLatin1String("temp") ? own
                                                                   : QString();
        // In the rows with a temp folder mode of 0 that expect "temp", this call also has to
        // create the folder, which the checks below then find.
        QCOMPARE(PrivateRuntimeFolder(), expected);
        if (chosen == QLatin1String("temp")) {
            QFileInfo made(own);
            // Qt's permission flags are hexadecimal digits, so the mask is 0x0077 here and not the
            // octal 0077 that goes with st_mode.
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
        // The plain folder passes first, so each refusal below comes from the one thing that
        // differs.
        QVERIFY(IsPrivateFolder(real, getuid()));
        // The link leads to a folder that was just accepted, yet the link itself is what gets
        // judged.
        QVERIFY(!IsPrivateFolder(link, getuid()));
        // Asking for another user id stands for a folder of another user, which a test could not
        // create without special rights.
        QVERIFY(!IsPrivateFolder(real, getuid() + 1));
        QVERIFY(!IsPrivateFolder(base.filePath(QStringLiteral("missing")), getuid()));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
