// The crash test: a child drives every writing path of the program in a real
// program folder and is killed with SIGKILL at a random moment; then a fresh
// child starts as the program starts, and what it loaded is held against what
// the killed child had reported done.
//   morepo-crashtest [--kills N] [--seed S] [--leftovers report|fail] [--keep DIR]
// (the children: morepo-crashtest run <dir> <seed> <id> <fd>, start <dir>)
#include "tests/crash/CrashChild.h"
#include "tests/crash/CrashModel.h"
#include "core/RecordsLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Options {
    int kills = 50;
    unsigned seed = 1;
    bool leftoversFail = true;  // the start tidies every provably stale file
    QString keep;  // where the folders of failures are copied
};

// A step in flight had been begun but not reported done when the child was killed. `leftovers` is
// a set, so a file name found after several kills counts once.
struct Figures {
    int kills = 0, killedInStart = 0, stepsDone = 0, inFlightStood = 0, inFlightLost = 0, failures = 0;
    QSet<QString> leftovers;
};

// The start child looks for the first three of these lines word for word, so a change here needs
// the same change there.
const QByteArray GuardianLines = "; memo of the guardian\n[Other]\nKey=1\n\n";

// Copies files with their folders, hidden files included; empty folders are left out, and a file
// already at the target is not overwritten. `from` must not end in a slash: for /a/prog, the file
// /a/prog/x/y leaves /x/y to be added to `to`.
void CopyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// Repeats one round on the same folder: a writer is killed, sometimes a start too, and Check
// compares a full start with the model. state_ holds the steps reported done and pending_ the one
// begun after them; both carry over from KillOneWriter to Check, and state_ on to the next round.
// The folder is made anew only at the beginning and after a failure.
class Run {
public:
    // All choices of the parent and the seeds of its children come from this one generator, so an
    // added or dropped draw changes every later one. The moments of the timed kills still depend
    // on the machine.
    Run(const Options &options) : options_(options), rng_(options.seed) {}

    int Go()
    {
        // Has to come first: it makes the folders, the model and the environment that the children
        // rely on.
        Reset();
        for (int k = 0; k < options_.kills; ++k) {
            if (!KillOneWriter())
                Fail(QStringLiteral("the writing child did not run (see above)"));
            ++figures_.kills;
            // One round in five also cuts off a start, so that the checked start has to finish
            // what an interrupted one left. A start that was done before the kill arrived is not
            // counted.
            if (std::uniform_int_distribution<int>(0, 4)(rng_) == 0 && KillOneStart())
                ++figures_.killedInStart;
            Check();
        }
        std::printf("kills %d (of them %d during a start), steps completed %d, begun step stood %d / lost %d, "
                    "failures %d, leftover files %lld%s\n",
                    figures_.kills + figures_.killedInStart, figures_.killedInStart, figures_.stepsDone,
                    figures_.inFlightStood, figures_.inFlightLost, figures_.failures,
                    qsizetype(figures_.leftovers.size()),
                    figures_.leftovers.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + QStringList(figures_.leftovers.values()).join(QLatin1Char(' ')) + QLatin1Char(')')));
        if (!figures_.leftovers.isEmpty() && !options_.leftoversFail)
            std::printf("temporary or journal files were left after a start (counted, not failed: --leftovers report)\n");
        // Leftover files do not count as failures while the rounds run; they decide the result
        // only here, and only if the option says so.
        const bool failed = figures_.failures > 0 || (options_.leftoversFail && !figures_.leftovers.isEmpty());
        std::printf("%s\n", failed ? "FAIL" : "PASS");
        return failed ? 1 : 0;
    }

private:
    QString Prog() const { return root_.path() + QStringLiteral("/prog"); }
    QString Config() const { return root_.path() + QStringLiteral("/config"); }

    // A program folder as installed: the shipped files, a settings file with a
    // guardian's own lines in it, no players.
    void Reset()
    {
        QDir(Prog()).removeRecursively();
        QDir(Config()).removeRecursively();
        CopyTree(QStringLiteral(MOREPO_DATA_DIR), Prog());
        QDir(Prog() + QStringLiteral("/pictures")).removeRecursively();
        QDir().mkpath(Config() + QStringLiteral("/morepo1"));
        QFile settings(Config() + QStringLiteral("/morepo1/MOREPO.DAT"));
        settings.open(QIODevice::WriteOnly);
        settings.write(GuardianLines + "[Morepo1]\nLimitTime=20\nChallengeMark1=60\nAlarmTime=60\nAnswerTiming= 2\n");
        settings.close();
        // The children inherit this variable, which keeps them on the settings file written above
        // and away from the user's own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config()));
        const QStringList installed = QDir(Prog()).entryList(QDir::Files);
        // The names that may stand in the program folder after a start: what was installed, the
        // lock and the data files Player1.dat and Kiroku10.dat to Kiroku14.dat. Check counts other
        // names as leftovers.
        shipped_ = QSet<QString>(installed.begin(), installed.end());
        shipped_ << QStringLiteral("Player1.dat") << RecordsLockName();  // the lock stays, unheld
        for (int n = 0; n < 5; ++n)
            shipped_ << QStringLiteral("Kiroku1%1.dat").arg(n);

        state_ = ExpectedState{};
        // Must say the same as the settings file written above, or the first check would already
        // find a difference.
        state_.settings = QStringList{QStringLiteral("20"), QStringLiteral("60"), QStringLiteral("60"), QStringLiteral("2")};
        QFile order(Prog() + QStringLiteral("/Order1.dat"));
        order.open(QIODevice::ReadOnly);
        const QByteArray bytes = order.readAll();
        // Reads up to 25 records of four bytes and takes the number in the last two, low byte
        // first: 5 and 0 give 5. quint8 keeps a byte above 127 from turning negative before the
        // two are joined.
        for (int i = 0; i + 4 <= bytes.size() && i < 100; i += 4)
            state_.order.append(qint16(quint8(bytes[i + 2]) | quint8(bytes[i + 3]) << 8));
        // A step begun in the old folder has no meaning in the new one.
        pending_.clear();
    }

    // Starts this same executable with `args`. An `outFd` below 0 leaves the standard output as it
    // is. The new process either becomes the child or leaves with _exit(127), so it never returns
    // into the parent's code.
    pid_t Spawn(const QStringList &args, int outFd)
    {
        const pid_t pid = fork();
        if (pid == 0) {
            if (outFd >= 0)
                dup2(outFd, STDOUT_FILENO);
            // Owns the characters that argv points to, so it has to live until execv; the list of
            // pointers must end with a null.
            QList<QByteArray> bytes;
            for (const QString &a : args)
                bytes << QFile::encodeName(a);
            QList<char *> argv{self_.data()};
            for (QByteArray &b : bytes)
                argv << b.data();
            argv << nullptr;
            execv(self_.constData(), argv.data());
            _exit(127);
        }
        return pid;
    }

    // One writing child, killed at a random moment once it has started.
    bool KillOneWriter()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);  // the child keeps only its writing end
        const unsigned seed = unsigned(rng_());
        // A third of the kills come from the child itself, just before a chosen
        // change to the file system; the parent's kill then finds it dead.
        const bool selfKill = std::uniform_int_distribution<int>(0, 2)(rng_) == 0;
        // Counted from the moment the child has started: 1 is its very first change to a file, and
        // 0 means it never kills itself.
        const long killAt = selfKill ? std::uniform_int_distribution<long>(1, 80)(rng_) : 0;
        const pid_t pid = Spawn({QStringLiteral("run"), Prog(), QString::number(seed), QString::number(nextId_),
                                 QString::number(fds[1]), QString::number(killAt)}, -1);
        // While the parent held this end open too, reading would never report the end of the pipe
        // after the child's death.
        close(fds[1]);
        QByteArray buffer;
        bool ready = false;
        QElapsedTimer clock;
        clock.start();
        // Half the kills fall at any moment; the others inside a step of a
        // chosen kind, after it began, where a write is most likely under way.
        static const QStringList kinds{QStringLiteral("set"), QStringLiteral("end"), QStringLiteral("add"),
                                       QStringLiteral("rename"), QStringLiteral("delete"),
                                       QStringLiteral("order"), QStringLiteral("settings")};
        const bool inStep = !selfKill && std::uniform_int_distribution<int>(0, 1)(rng_) == 1;
        target_ = inStep ? kinds[std::uniform_int_distribution<int>(0, int(kinds.size()) - 1)(rng_)] : QString();
        // Lets up to ten more steps finish before the chosen kind counts. With 200 done and 4
        // drawn, the wait is for a step of that kind begun when at least 204 are done.
        targetAfter_ = figures_.stepsDone + std::uniform_int_distribution<int>(0, 10)(rng_);
        const qint64 delayUs = inStep ? std::uniform_int_distribution<qint64>(0, 3000)(rng_)
                                      : std::uniform_int_distribution<qint64>(0, 40000)(rng_);
        qint64 fromUs = -1;  // when the moment to wait from came (start, or the chosen step begun)
        bool exited = false;
        for (;;) {
            const qint64 nowUs = clock.nsecsElapsed() / 1000;
            // The delay runs from fromUs and not from the spawn, so a slow start does not use it
            // up. A child that is to kill itself gets two seconds before the parent steps in.
            if (fromUs >= 0 && nowUs >= fromUs + (selfKill ? 2'000'000 : delayUs))
                break;
            if (ready && inStep && fromUs < 0 && nowUs > 300'000)
                fromUs = nowUs;  // the chosen kind did not come: kill now
            // A child that has not reported its start within 30 seconds is given up; `ready` stays
            // false, and the round counts as a failure.
            if (!ready && nowUs > 30'000'000)
                break;
            pollfd p{fds[0], POLLIN, 0};
            // Waits a millisecond at most, so that the times above are looked at again even when
            // the child is silent.
            poll(&p, 1, 1);
            if (p.revents & (POLLIN | POLLHUP)) {
                char chunk[4096];
                const ssize_t n = read(fds[0], chunk, sizeof chunk);
                if (n <= 0) {
                    // The end of the pipe means that the child is gone. That is expected only of
                    // one that was to kill itself.
                    exited = !selfKill;
                    break;
                }
                buffer.append(chunk, n);
                bool targetBegun = false;
                // Consume stands on the left so that it runs each time; the other way round, no
                // line would be read once `ready` is true.
                ready = Consume(buffer, &targetBegun) || ready;
                if (fromUs < 0 && ((ready && !inStep) || targetBegun))
                    fromUs = clock.nsecsElapsed() / 1000;
            }
        }
        // A child already dead keeps its process number until waitpid, so the signal cannot reach
        // another process.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        char chunk[4096];
        ssize_t n;
        // What the child wrote before it died is still in the pipe and must be read. A D left
        // there would make a finished step look like one in doubt. Without blocking, the loop
        // stops as soon as nothing is left.
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        while ((n = read(fds[0], chunk, sizeof chunk)) > 0)
            buffer.append(chunk, n);
        close(fds[0]);
        bool ignored = false;
        Consume(buffer, &ignored);
        // Only death by SIGKILL counts, whether from the parent or from the child's own switch; an
        // exit with any status is a failure.
        if (exited || !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            std::printf("writing child ended by itself (status %d)%s\n", status,
                        buffer.contains("F\n") || failedStep_ ? ", a write failed" : "");
            return false;
        }
        return ready;
    }

    // Takes whole lines; true once the child said it had started.
    bool Consume(QByteArray &buffer, bool *targetBegun)
    {
        bool ready = false;
        qsizetype end;
        // A read may end in the middle of a line. The rest stays in `buffer` for the next call,
        // and as only whole lines are decoded, a kana is never cut in two.
        while ((end = buffer.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(buffer.left(end));
            buffer.remove(0, end + 1);
            if (line == QLatin1String("R")) {
                ready = true;
            } else if (line.startsWith(QLatin1String("B "))) {
                pending_ = line.mid(2);
                const QStringList f = pending_.split(QLatin1Char(' '));
                if (f.value(0) == target_ && figures_.stepsDone >= targetAfter_)
                    *targetBegun = true;
                // Moves on when the add is begun, not when it is done, so the next child does not
                // start with an id that may already be on disk: after あ12 it begins at 13, after
                // 29999 at 1.
                if (f.value(0) == QLatin1String("add"))
                    nextId_ = IdOfName(f.value(1)) % 29999 + 1;
            } else if (line == QLatin1String("D")) {
                // The model follows only steps reported done; the begun one waits in pending_.
                if (!state_.Apply(pending_))
                    std::printf("unknown step: %s\n", qPrintable(pending_));
                pending_.clear();
                ++figures_.stepsDone;
            } else if (line == QLatin1String("F")) {
                failedStep_ = true;
            }
        }
        return ready;
    }

    // A start cut off at a random moment, before the start that is checked.
    bool KillOneStart()
    {
        // Closed on exec, but the copy dup2 makes as standard output does not inherit that flag
        // and stays open in the child.
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        const pid_t pid = Spawn({QStringLiteral("start"), Prog()}, null);
        close(null);
        usleep(useconds_t(std::uniform_int_distribution<int>(0, 30000)(rng_)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // False when the start had ended by itself before the signal came.
        return WIFSIGNALED(status);
    }

    // Runs a whole start and sorts its lines: those DumpLines also makes are compared as one list,
    // in order, and the rest are judged one at a time. An empty history under no player's number
    // is let pass, so "extra 3 0" is no problem.
    void Check()
    {
        QProcess start;
        start.start(QString::fromLocal8Bit(self_), {QStringLiteral("start"), Prog()});
        if (!start.waitForFinished(120000) || start.exitCode() != 0) {
            Fail(QStringLiteral("the start did not finish: %1").arg(QString::fromUtf8(start.readAllStandardError())));
            return;
        }
        const QStringList lines = QString::fromUtf8(start.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList loaded, problems;
        for (const QString &line : lines) {
            const QString what = line.section(QLatin1Char(' '), 0, 0);
            if (QStringList{QStringLiteral("count"), QStringLiteral("player"), QStringLiteral("record"),
                            QStringLiteral("order"), QStringLiteral("settings")}.contains(what)) {
                loaded << line;
            } else if (what == QLatin1String("extra") && line.section(QLatin1Char(' '), 2, 2) != QLatin1String("0")) {
                problems << QStringLiteral("a history under no player's number: ") + line;
            } else if (what == QLatin1String("file") && !shipped_.contains(line.mid(5))) {
                // mid(5) takes off "file " and leaves the name; the numbers 13 and 8 below do the
                // same for "setting-file " and "message ".
                figures_.leftovers << line.mid(5);
            } else if (what == QLatin1String("setting-file") && line.mid(13) != QLatin1String("MOREPO.DAT")) {
                figures_.leftovers << QStringLiteral("config/") + line.mid(13);
            } else if (what == QLatin1String("guardian-lines") && line != QLatin1String("guardian-lines 1")) {
                problems << QStringLiteral("the guardian's own lines of the settings file are gone");
            } else if (what == QLatin1String("message")) {
                problems << QStringLiteral("the start showed a message: ") + line.mid(8);
            }
        }
        // value() gives an empty string when there are no lines at all, so an empty report is
        // caught here too.
        if (lines.value(lines.size() - 1) != QLatin1String("end"))
            problems << QStringLiteral("the start's report is cut off");

        // The step the child had begun may stand or not; nothing else may differ.
        ExpectedState after = state_;
        // `after` is a copy, so trying the step leaves state_ as it was. Without a pending step
        // there is only one state to accept.
        const bool couldStand = !pending_.isEmpty() && after.Apply(pending_);
        // The state before is tried first, so a step that does not show in the dump, such as
        // "end", counts as lost even if it was carried out.
        if (loaded == state_.DumpLines()) {
            if (couldStand)
                ++figures_.inFlightLost;
        } else if (couldStand && loaded == after.DumpLines()) {
            // The step proved to be on disk, and the next child goes on from there, so the model
            // has to take it in.
            state_ = after;
            ++figures_.inFlightStood;
        } else {
            problems << QStringLiteral("what the start loaded is neither the state before nor after the step "
                                       "that was cut off (%1)").arg(pending_.isEmpty() ? QStringLiteral("none") : pending_);
            QStringList expected = state_.DumpLines();
            for (const QString &l : loaded)
                if (!expected.contains(l))
                    problems << QStringLiteral("  loaded, not expected: ") + l;
            for (const QString &l : expected)
                if (!loaded.contains(l))
                    problems << QStringLiteral("  expected, not loaded: ") + l;
        }
        // The step is settled now and must not be tried again after the next kill.
        pending_.clear();
        if (!problems.isEmpty()) {
            for (const QString &p : problems)
                std::printf("kill %d: %s\n", figures_.kills, qPrintable(p));
            Fail(QStringLiteral("state after kill %1 is wrong").arg(figures_.kills));
        }
    }

    void Fail(const QString &why)
    {
        ++figures_.failures;
        std::printf("FAILURE: %s\n", qPrintable(why));
        if (!options_.keep.isEmpty()) {
            // Copied before Reset below empties the folders; the number of the failure keeps the
            // copies apart.
            const QString to = options_.keep + QStringLiteral("/failure-%1").arg(figures_.failures);
            CopyTree(root_.path(), to);
            std::printf("  folders copied to %s\n", qPrintable(to));
        }
        Reset();  // go on from a fresh folder
    }

    Options options_;
    std::mt19937 rng_;
    // Deleted with this object, so only the copies made for --keep outlast the run.
    QTemporaryDir root_;
    // applicationFilePath needs the QCoreApplication, so main creates that before a Run.
    QByteArray self_ = QFile::encodeName(QCoreApplication::applicationFilePath());
    QSet<QString> shipped_;
    ExpectedState state_;
    // The step of the last B line without its D; empty when no step is in doubt.
    QString pending_;
    int nextId_ = 1;
    QString target_;  // the kind of step a kill waits for; empty: any moment
    int targetAfter_ = 0;
    bool failedStep_ = false;
    Figures figures_;
};

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // The words of a child come before the options. The six are run, the folder, the seed, the
    // first id, the pipe's number and the change to die at, in the order KillOneWriter passes
    // them.
    if (args.value(0) == QLatin1String("run") && args.size() == 6)
        return RunWritingChild(args[1], args[2].toUInt(), args[3].toInt(), args[4].toInt(), args[5].toLong());
    if (args.value(0) == QLatin1String("start") && args.size() == 2)
        return RunStartChild(args[1]);

    const char *usage =
        "usage: morepo-crashtest [--kills N] [--seed S] [--leftovers report|fail] [--keep DIR]\n"
        "  --kills N      kill the writing child N times (50)\n"
        "  --seed S       the seed of the kills and the child's steps (1)\n"
        "  --leftovers    fail on files a start leaves behind, or only report them (fail)\n"
        "  --keep DIR     copy the folders of failures into DIR\n";
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    Options options;
    for (int i = 0; i < args.size(); i += 2) {
        const QString value = args.value(i + 1);
        // Options come in pairs, so a name at the end without its value is refused: "--kills"
        // alone gives the usage and exit status 2.
        bool ok = i + 1 < args.size();
        if (args[i] == QLatin1String("--kills"))
            options.kills = value.toInt(&ok);
        else if (args[i] == QLatin1String("--seed"))
            options.seed = value.toUInt(&ok);
        else if (args[i] == QLatin1String("--leftovers"))
            options.leftoversFail = value == QLatin1String("fail");
        else if (args[i] == QLatin1String("--keep"))
            options.keep = value;
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "morepo-crashtest: bad option '%s'\n%s", qPrintable(args[i]), usage);
            return 2;
        }
    }
    // Line by line even into a file or pipe, so each failure can be seen while the run goes on.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return Run(options).Go();
}
