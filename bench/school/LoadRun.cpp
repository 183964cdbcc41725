/*
 * Runs the load from first process to final count: it starts the view and the PCs as children from
 * the given program, restarts the server once halfway, and hands the children's logs to CountLoad.
 * MakeLoadRoles has to come first, since RunLoad gives its children the environments filled there.
 * One start stamp and one run length are shared by the loop here and the PCs' command lines, so
 * they all stop making sets at the same moment. Each child writes its log only as it ends, so the
 * PCs are waited for, then the view is stopped, and only then is anything counted.
 */
#include "bench/school/LoadRun.h"

#include "bench/school/Clock.h"
#include "bench/school/Interrupt.h"
#include "school/ClassTeachers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The caller owns the child: destroying a QProcess that still runs kills it, so an early return
// from RunLoad leaves no child behind. The start itself is not checked here; a PC that could not
// start makes waitForFinished return false later and is counted then.
std::unique_ptr<QProcess> Start(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(program, arguments);
    return process;
}

// Who is connected now, by role.
int Connected(PgConnection &server, const char *role)
{
    // A failed query gives -1, which is below any wanted number, so the wait after the restart
    // simply polls again.
    const PgResult r = server.exec("SELECT count(*) FROM pg_catalog.pg_stat_activity WHERE usename = $1", {role});
    return r.ok() ? r.number(0, 0) : -1;
}

// The prefix is the one MakeSet puts in pcName, which keeps the rows of FillYear ('year-pc') out
// of the count. -1 when the query fails.
qsizetype StoredSoFar(PgConnection &server)
{
    const PgResult r = server.exec("SELECT count(*) FROM morepo1.sets WHERE pc_name LIKE 'bench-pc%'");
    return r.ok() ? qsizetype(r.text(0, 0).toLongLong()) : -1;
}

// Fractions are cut off and minutes run past the hour: 75.9 gives 1:15, 3700 gives 61:40.
QString Clock(double seconds)
{
    return QStringLiteral("%1:%2").arg(int(seconds) / 60).arg(int(seconds) % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// `roles` is filled only after every login and the assignment succeeded. `error` is written
// without a null check, so it must point to a string.
bool MakeLoadRoles(BenchCluster &cluster, const QString &folder, const QString &className, LoadRoles *roles,
                   QString *error)
{
    QByteArray pcPassword, teacherPassword;
    if (!cluster.makeLogin("bench_pc", "morepo1_pc", &pcPassword, error))
        return false;
    if (!cluster.makeLogin("bench_teacher", "morepo1_teacher", &teacherPassword, error))
        return false;
    PgConnection owner = cluster.owner();
    const TeacherEdit assigned = AssignTeacher(owner, QStringLiteral("bench_teacher"), className);
    if (!assigned.ok) {
        *error = assigned.error;
        return false;
    }
    roles->pc = cluster.serviceFor(folder + QStringLiteral("/pc-service"), "bench_pc", pcPassword);
    roles->teacher = cluster.serviceFor(folder + QStringLiteral("/teacher"), "bench_teacher", teacherPassword);
    return true;
}

bool RunLoad(BenchCluster &cluster, const LoadOptions &o, const LoadRoles &roles, LoadTally *tally, QString *error)
{
    const QProcessEnvironment &pcEnv = roles.pc;
    const QProcessEnvironment &viewEnv = roles.teacher;

    // Only the PCs' folders are made below; `teacher` must already exist under o.folder when the
    // view writes its log.
    const QString viewLog = o.folder + QStringLiteral("/teacher/view.log");
    auto view = Start(o.program, {QStringLiteral("view"), QStringLiteral("--class"), QString::number(o.classId),
                                  QStringLiteral("--log"), viewLog},
                      viewEnv);
    // A few seconds for every PC to start and connect before the first set.
    const int64_t start = NowMicros() + 3000000;
    const int64_t run = int64_t(o.minutes * 60e6);
    std::vector<std::unique_ptr<QProcess>> pcs;
    QStringList pcLogs;
    for (int i = 0; i < o.pcs; ++i) {
        const QString folder = o.folder + QStringLiteral("/pc%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        pcLogs << folder + QStringLiteral("/pc.log");
        // PCs beyond the number of pupils start over: with 3 pupils, PCs 1 to 5 get pupils 0, 1,
        // 2, 0, 1 of the list. The list must not be empty, as its size is the divisor.
        pcs.push_back(Start(o.program,
                            {QStringLiteral("pc"), QStringLiteral("--folder"), folder, QStringLiteral("--number"),
                             QString::number(i + 1), QStringLiteral("--pupil"),
                             QString::number(o.pupils[i % o.pupils.size()]), QStringLiteral("--start"),
                             QString::number(start), QStringLiteral("--run"), QString::number(run),
                             QStringLiteral("--log"), pcLogs.last()},
                            pcEnv));
    }
    std::printf("load: %d PCs (processes, each its own connection as bench_pc over TLS) and a teacher's view, "
                "a set of ten problems every 2 s each for %s\n",
                o.pcs, qPrintable(Clock(o.minutes * 60)));
    std::fflush(stdout);

    PgConnection server = cluster.superuser(BenchCluster::Database);
    bool restarted = false, reconnected = true;
    double nextReport = 15;
    for (;;) {
        std::this_thread::sleep_for(250ms);
        // Negative for the first three seconds, until the common start has passed.
        const double at = double(NowMicros() - start) / 1e6;
        if (at * 1e6 >= double(run))
            break;
        if (Interrupted()) {
            // Killed children write no log, so an interrupted run has no tally.
            for (auto &pc : pcs) {
                pc->kill();
                pc->waitForFinished(5000);
            }
            view->kill();
            view->waitForFinished(5000);
            *error = QStringLiteral("interrupted; the server is stopped");
            return false;
        }
        if (!restarted && at * 1e6 >= double(run) / 2) {
            restarted = true;
            std::printf("load %s: pg_ctl restart -m fast\n", qPrintable(Clock(at)));
            std::fflush(stdout);
            double took = 0;
            if (!cluster.restart(error, &took))
                return false;
            const int64_t back = NowMicros();
            std::printf("load: the server was back after %.1f s; waiting for the PCs and the view to reconnect\n", took);
            std::fflush(stdout);
            // The restart closed the old connection, and the polling below needs a live one.
            server = cluster.superuser(BenchCluster::Database);
            int pcsBack = 0, viewBack = 0;
            // At most 60 s. A timeout does not end the run; it only leaves `reconnected` false,
            // which reaches the tally as allBack. The PCs go on making sets meanwhile.
            while (NowMicros() - back < 60000000) {
                pcsBack = Connected(server, "bench_pc");
                viewBack = Connected(server, "bench_teacher");
                if (pcsBack >= o.pcs && viewBack >= 2)
                    break;
                std::this_thread::sleep_for(100ms);
            }
            reconnected = pcsBack >= o.pcs && viewBack >= 2;
            std::printf("load: %d of %d PCs and the view (%d connections: listener and reader) connected again "
                        "%.1f s after the server was back\n",
                        pcsBack, o.pcs, viewBack, double(NowMicros() - back) / 1e6);
            std::fflush(stdout);
        }
        if (at >= nextReport) {
            // Steps by 15 rather than from `at`: reports that fell due during the wait above
            // follow one another, one a round.
            nextReport += 15;
            if (!server.ok())
                server = cluster.superuser(BenchCluster::Database);
            std::printf("load %s of %s: %lld sets on the server\n", qPrintable(Clock(at)),
                        qPrintable(Clock(o.minutes * 60)), qint64(StoredSoFar(server)));
            std::fflush(stdout);
        }
    }
    std::printf("load: the PCs send what is left in their outboxes\n");
    std::fflush(stdout);
    int failedPcs = 0;
    // 360 s outlasts the 300 s that RunPc gives its outbox to empty; a shorter wait would count
    // PCs that are still sending as failed.
    for (auto &pc : pcs)
        if (!pc->waitForFinished(360000) || pc->exitStatus() != QProcess::NormalExit || pc->exitCode() != 0)
            ++failedPcs;
    if (failedPcs)
        std::printf("load: %d PCs did not end cleanly (outbox not empty or no log)\n", failedPcs);
    // The last sets' notifications reach the view.
    std::this_thread::sleep_for(2s);
    // SIGTERM lets RunView leave its loop and write its log; kill is the last resort and loses it.
    view->terminate();
    if (!view->waitForFinished(10000))
        view->kill();
    if (!server.ok())
        server = cluster.superuser(BenchCluster::Database);
    *tally = CountLoad(server, pcLogs, viewLog);
    // Set after the count, because the assignment above replaces the whole tally.
    tally->pcsNotEnded = failedPcs;
    tally->allBack = reconnected;
    return true;
}
