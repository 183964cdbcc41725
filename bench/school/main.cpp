// The school bench: a room of PCs and a teacher's view against one private
// PostgreSQL server, the server restarted in the middle, and a school year's
// records for the views' times.
//   morepo-school-bench [--minutes N] [--pcs N] [--year] [--year-sets N]
// Started again by itself as one PC ("pc ...") or as the view ("view ...").
// Exit 1 when a set was lost, stored twice or left behind (never for a timing).
#include "bench/school/BenchCluster.h"
#include "bench/school/Interrupt.h"
#include "bench/school/LoadRun.h"
#include "bench/school/PcProcess.h"
#include "bench/school/ViewProcess.h"
#include "bench/school/Year.h"
#include "school/SchoolServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

namespace {

// The ranges and defaults in this text are written by hand. The ranges are enforced in main's
// NumberOf calls and the class sizes are literals there, so a change in one place needs the other.
const char Usage[] = "usage: morepo-school-bench [--minutes N] [--pcs N] [--year] [--year-sets N]\n"
                     "  --minutes N    the load's length (default 10; 0: no load)\n"
                     "  --pcs N        simulated PCs, 1..150 (default 40)\n"
                     "  --year         first fill a school year: 25 classes of 40 pupils\n"
                     "  --year-sets N  sets of each pupil in that year (default 4000: 4 million in all)\n";

// The value after option `i`, or an exit for bad input.
QString ValueOf(const QStringList &args, int &i)
{
    // std::exit runs no destructors of main's locals, so the options have to be read before the
    // temporary folder and the server exist.
    if (i + 1 >= args.size()) {
        std::fprintf(stderr, "morepo-school-bench: %s needs a value\n%s", qPrintable(args[i]), Usage);
        std::exit(2);
    }
    // Moving `i` onto the value keeps main's loop from reading it as an option: in `--pcs 20
    // --year`, `i` goes from 1 to 2 here and the loop's ++i lands on `--year` at 3.
    return args[++i];
}

// Both ends of the range are allowed. The result may have a fraction, which the callers that need
// a whole number cut off: `--pcs 2.7` gives 2.
double NumberOf(const QStringList &args, int &i, double least, double most)
{
    // Copied before ValueOf moves `i`; afterwards args[i] is the value and the message would name
    // the wrong word.
    const QString name = args[i];
    bool ok = false;
    const double value = ValueOf(args, i).toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < least || value > most) {
        std::fprintf(stderr, "morepo-school-bench: %s takes a number from %g to %g\n", qPrintable(name), least, most);
        std::exit(2);
    }
    return value;
}

// Reads what follows the mode word as name and value pairs, in any order. A name that is missing
// gives an empty string or 0, with no message.
int RunChild(const QStringList &args)
{
    QHash<QString, QString> values;
    // Pairs start at 2, after the program and the mode. The `i + 1` bound drops a last name that
    // has no value instead of reading past the end.
    for (int i = 2; i + 1 < args.size(); i += 2)
        values.insert(args[i], args[i + 1]);
    if (args[1] == QLatin1String("pc")) {
        PcOptions o;
        o.folder = values.value(QStringLiteral("--folder"));
        o.number = values.value(QStringLiteral("--number")).toInt();
        o.pupil = values.value(QStringLiteral("--pupil")).toInt();
        // Microseconds need 64 bits: an int would overflow after about 36 minutes.
        o.startMicros = values.value(QStringLiteral("--start")).toLongLong();
        o.runMicros = values.value(QStringLiteral("--run")).toLongLong();
        o.log = values.value(QStringLiteral("--log"));
        return RunPc(o);
    }
    ViewOptions o;
    o.classId = values.value(QStringLiteral("--class")).toInt();
    o.log = values.value(QStringLiteral("--log"));
    return RunView(o);
}

// Only prints; the caller still has to return its own status.
void Fail(const QString &what)
{
    std::fprintf(stderr, "morepo-school-bench: %s\n", qPrintable(what));
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Tested before the options are read, since the loop below would refuse "pc" and "view" as
    // unknown, and before a server is started, which a child must not do.
    if (args.size() > 1 && (args[1] == QLatin1String("pc") || args[1] == QLatin1String("view")))
        return RunChild(args);

    LoadOptions load;
    bool year = false;
    int yearSets = 4000;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--minutes"))
            load.minutes = NumberOf(args, i, 0, 600);
        else if (args[i] == QLatin1String("--pcs"))
            load.pcs = int(NumberOf(args, i, 1, 150));
        else if (args[i] == QLatin1String("--year"))
            year = true;
        else if (args[i] == QLatin1String("--year-sets"))
            yearSets = int(NumberOf(args, i, 1, 100000));
        else if (args[i] == QLatin1String("--help") || args[i] == QLatin1String("-h")) {
            std::printf("%s", Usage);
            return 0;
        } else {
            std::fprintf(stderr, "morepo-school-bench: unknown option %s\n%s", qPrintable(args[i]), Usage);
            return 2;
        }
    }

    CatchInterrupts();
    // The server's own user must reach the cluster's folder inside.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/morepo-school-bench.XXXXXX"));
    // QTemporaryDir makes its folder for the owner alone (0700); this opens it to 0755, so other
    // users can enter and read but not write.
    QFile::setPermissions(work.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Declared after `work`, so it is destroyed first and the folder is removed only once the
    // cluster object is gone.
    BenchCluster cluster(work.filePath(QStringLiteral("cluster")));
    QString error;
    std::printf("starting a private PostgreSQL 15 server (tests/school/cluster.sh, fsync on)\n");
    std::fflush(stdout);
    if (!cluster.start(&error) || !cluster.makeSchool(&error)) {
        Fail(error);
        return 1;
    }
    PgConnection owner = cluster.owner();
    const QString className = QStringLiteral("1ねん1くみ");
    // Runs with or without --year: the load and the timed views both use this class, and its
    // pupils' ids land in load.pupils.
    load.classId = MakeClass(owner, className, 40, &load.pupils, &error);
    if (!load.classId) {
        Fail(error);
        return 1;
    }
    if (year) {
        if (!FillYear(owner, 25, yearSets, &error)) {
            Fail(error);
            return 1;
        }
    }
    load.folder = work.path();
    load.program = QCoreApplication::applicationFilePath();
    LoadRoles roles;
    if (!MakeLoadRoles(cluster, load.folder, className, &roles, &error)) {
        Fail(error);
        return 1;
    }
    if (year) {
        // libpq reads these variables when it connects, so they are set before ConnectToSchool.
        // `owner` is already connected and keeps its own session; the variables stay set for the
        // rest of the process.
        for (const char *name : {"PGSERVICEFILE", "PGPASSFILE", "PGSYSCONFDIR"})
            qputenv(name, QFile::encodeName(roles.teacher.value(QString::fromLatin1(name))));
        SchoolConnection teacher = ConnectToSchool();
        if (!teacher.conn.ok()) {
            Fail(teacher.detail);
            return 1;
        }
        TimeViews(teacher.conn, owner, load.classId);
    }
    // With `--year --minutes 0` the run ends here, after the views were timed, with status 0.
    if (load.minutes <= 0)
        return 0;
    LoadTally t;
    if (!RunLoad(cluster, load, roles, &t, &error)) {
        Fail(error);
        return 1;
    }
    // The casts make each argument match %lld, since printf cannot convert its arguments itself.
    std::printf("made %lld, on the server %lld, lost %lld, twice by uuid %lld, twice by the PC's own key %lld, "
                "without ten problems %lld, made by nobody %lld\n",
                qint64(t.made), qint64(t.stored), qint64(t.lost), qint64(t.twiceByUuid), qint64(t.twiceByKey),
                qint64(t.notWhole), qint64(t.unknown));
    std::printf("left in outboxes %lld, appends failed %lld, PC logs missing %lld, stores unseen by their PC %lld, "
                "sets never shown by the view %lld, view lost its connection %d times\n",
                qint64(t.leftInOutboxes), qint64(t.appendFailures), qint64(t.missingLogs), qint64(t.noStoreSeen),
                qint64(t.viewMissed), t.viewDowns);
    std::printf("store (append to the outbox → the server took it and it left the outbox, at the PC): p50 %.1f ms, p95 %.1f ms, max %.0f ms\n",
                t.storeP50, t.storeP95, t.storeMax);
    std::printf("view (the set's commit → the class view re-read with it): p50 %.1f ms, p95 %.1f ms, max %.0f ms\n",
                t.viewP50, t.viewP95, t.viewMax);
    if (!t.allBack)
        std::printf("not every PC and the view connected again within 60 s of the restart\n");
    // One set can be doubled by both measures, so the larger count is shown, not the sum: 3 by
    // uuid and 5 by key print 5.
    std::printf("sets %lld lost %lld twice %lld store-p95 %.0f ms view-p95 %.0f ms\n", qint64(t.made), qint64(t.lost),
                qint64(std::max(t.twiceByUuid, t.twiceByKey)), t.storeP95, t.viewP95);
    // Timings are figures to read; a set lost, doubled or left behind is a failure.
    return t.faulty() ? 1 : 0;
}
