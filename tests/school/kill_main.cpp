// The school kill test: a child stores sets into its outbox and sends them
// while the parent kills it with SIGKILL at random moments; after the last
// kill a clean start sends what is left. Every set the child reported stored
// must be on the server exactly once, with its ten problems, and no other.
//   morepo-school-killtest [--kills N] [--seed S]   (needs MOREPO_TEST_PGDIR)
#include "school/Outbox.h"
#include "school/SchoolLink.h"
#include "tests/school/TestCluster.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Everything but the uuid, the stamp and the fixed fields follows from n: for n = 17 the kind is
// 18, the mode Test, and 17 % 11 = 6 correct, which just passes. Each child starts again at n = 0,
// so only the fresh uuid tells its sets from those of earlier children.
SchoolSet NewSet(int pupil, int n)
{
    SchoolSet s;
    s.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s.pupil = pupil;
    s.kind = n % 25 + 1;
    s.mode = n % 2 ? StudyMode::Test : StudyMode::Practice;
    s.answered = 10;
    s.correct = n % 11;
    s.seconds = n;
    s.passed = s.correct >= 6;
    s.stamp = QDateTime::currentDateTime();
    s.pcName = QStringLiteral("kill-pc");
    for (int i = 0; i < 10; ++i)
        s.problems[std::size_t(i)] = SchoolProblem{QStringLiteral("%1 + %2").arg(n).arg(i), QString::number(n + i),
                                                   QString::number(n + i), true};
    return s;
}

// Each line goes out in one unbuffered write. At 39 bytes it is below the size a pipe writes in
// one piece, so a kill leaves a whole line or none. A write error ends the child with status 3.
void Say(int fd, const QByteArray &line)
{
    const QByteArray bytes = line + '\n';
    if (::write(fd, bytes.constData(), size_t(bytes.size())) < 0)
        _exit(3);
}

// The child: stores a set every few milliseconds, telling "B uuid" before the
// append and "D uuid" once it is stored; the link sends meanwhile.
[[noreturn]] void Child(const QString &folder, int pupil, int fd, bool drainOnly)
{
    // Every child opens the same files, so it finds the sets that a killed one left unsent.
    Outbox outbox(folder + QStringLiteral("/SchoolOutbox.jsonl"));
    SchoolLink link(outbox, folder + QStringLiteral("/SchoolRoster.json"));
    link.setRetryWaits(5ms, 50ms);
    link.start();
    if (drainOnly) {
        const bool sent = link.waitUntilSent(60s);
        // _exit runs no destructors, so the link is stopped by hand first.
        link.stop();
        _exit(sent ? 0 : 1);
    }
    // There is no way out of this loop but the kill or a failed Say. The pauses run from 1.0 to
    // 5.2 milliseconds.
    for (int n = 0;; ++n) {
        const SchoolSet set = NewSet(pupil, n);
        // Told before the append, because a kill between storing and the "D" line leaves a set
        // that may reach the server without ever being reported as stored.
        Say(fd, "B " + set.uuid.toLatin1());
        if (outbox.append(set))
            Say(fd, "D " + set.uuid.toLatin1());
        link.wake();
        ::usleep(useconds_t(1000 + (n % 7) * 700));
    }
}

}  // namespace

int main(int argc, char **argv)
{
    int kills = 200;
    unsigned seed = 1;
    // Options are read in pairs. An unknown option is skipped with its value, and a last option
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (qstrcmp(argv[i], "--kills") == 0)
            kills = atoi(argv[i + 1]);
        else if (qstrcmp(argv[i], "--seed") == 0)
            seed = unsigned(atoi(argv[i + 1]));
    }
    TestCluster cluster;
    if (!cluster.open()) {
        std::printf("SKIP: no test cluster (MOREPO_TEST_PGDIR)\n");
        // A skip returns 0, so a machine without the cluster does not count as a failure.
        return 0;
    }
    QTemporaryDir home, pc;
    // The parent makes the database before any thread exists, so forking stays safe.
    {
        QCoreApplication app(argc, argv);
        cluster.freshDatabase("morepo1_kill");
        cluster.setUpSchool(home.path());
        PgConnection owner = cluster.owner();
        owner.exec("INSERT INTO morepo1.classes (name) VALUES ('1くみ')");
        owner.exec("INSERT INTO morepo1.pupils (class_id, name) SELECT id, 'たなか' FROM morepo1.classes");
    }
    // The service settings are environment variables, so every forked child inherits them and
    // connects as the PC's role. The parent's own connections name their user directly and are not
    // affected.
    cluster.useService(home.path(), "pc_room1");
    const int pupil = 1;
    // The same seed gives the same kill delays, though not the same progress in the children.
    std::mt19937 random(seed);
    QSet<QString> begun, done;
    int lostBegun = 0;
    // One round more than the kills: the last child is not killed but only drains the outbox.
    for (int k = 0; k <= kills; ++k) {
        const bool last = k == kills;
        int pipe[2];
        if (::pipe(pipe) != 0)
            return 2;
        const pid_t child = fork();
        if (child == 0) {
            ::close(pipe[0]);
            Child(pc.path(), pupil, pipe[1], last);
        }
        ::close(pipe[1]);
        if (!last) {
            ::usleep(useconds_t(std::uniform_int_distribution<int>(2000, 120000)(random)));
            ::kill(child, SIGKILL);
        }
        QByteArray said;
        char buffer[4096];
        // Reading ends once no write end is open, which is why the parent closed its own copy
        // above; otherwise it would wait forever.
        for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
        ::close(pipe[0]);
        // Waiting for the child also keeps two of them from ever sharing the outbox.
        int status = 0;
        ::waitpid(child, &status, 0);
        if (last && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            std::printf("FAIL: the clean start could not send the outbox\n");
            return 1;
        }
        for (const QByteArray &line : said.split('\n')) {
            if (line.startsWith("B "))
                begun.insert(QString::fromLatin1(line.mid(2)));
            else if (line.startsWith("D "))
                done.insert(QString::fromLatin1(line.mid(2)));
        }
    }
    QCoreApplication app(argc, argv);
    PgConnection owner = cluster.owner();
    // The LEFT JOIN keeps a set that has no problems, and count(p.*) gives 0 for it where count(*)
    // would give 1.
    const PgResult rows = owner.exec(
        "SELECT s.uuid, count(p.*) FROM morepo1.sets s LEFT JOIN morepo1.set_problems p ON p.set_uuid = s.uuid "
        "GROUP BY s.uuid");
    QHash<QString, int> onServer;
    for (int r = 0; r < rows.rows(); ++r)
        onServer.insert(rows.text(r, 0), rows.number(r, 1));
    int failures = 0;
    for (const QString &uuid : done) {
        if (!onServer.contains(uuid)) {
            std::printf("lost: %s\n", qPrintable(uuid));
            ++failures;
        }
    }
    for (auto it = onServer.begin(); it != onServer.end(); ++it) {
        if (it.value() != 10) {
            std::printf("set %s has %d problems\n", qPrintable(it.key()), it.value());
            ++failures;
        }
        // Compared with begun, not done: a set stored just before the kill may rightly be on the
        // server without a "D" line.
        if (!begun.contains(it.key())) {
            std::printf("a set nobody stored: %s\n", qPrintable(it.key()));
            ++failures;
        }
    }
    // Sets cut off before they were stored are only counted, since the child never promised them.
    for (const QString &uuid : begun)
        if (!done.contains(uuid) && !onServer.contains(uuid))
            ++lostBegun;
    const int leftInOutbox = int(Outbox(pc.filePath("SchoolOutbox.jsonl")).sets().size());
    if (leftInOutbox != 0) {
        std::printf("%d sets left in the outbox\n", leftInOutbox);
        ++failures;
    }
    std::printf("kills %d, sets stored %lld, on the server %lld (each once, uuid is the key), "
                "cut off before stored %d, failures %d\n%s\n",
                kills, qsizetype(done.size()), qsizetype(onServer.size()), lostBegun, failures,
                failures ? "FAIL" : "PASS");
    return failures ? 1 : 0;
}
