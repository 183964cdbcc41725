// morepo-bench: the one table of the program's costs. Starts a private Xvfb,
// starts the program and a bare Qt window (also with the menu's texts alone)
// over and over (exec to the first window mapped, peak memory, idle CPU),
// runs the in-process benchmarks (screens, "つぎ", loading, generators, CPU
// during a set) and prints medians and 95th percentiles with ratios against
// the baselines of the same run.
#include "bench/common/Fixture.h"
#include "bench/runner/InprocResults.h"
#include "bench/runner/Launch.h"
#include "bench/runner/PrivateX.h"
#include "bench/runner/Table.h"
#include "core/Layout.h"
#include "core/WindowScale.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <sched.h>

namespace {

struct Options {
    int runs = 15;      // starts of each program
    int idleRuns = 3;   // 10 s idle measurements
    bool inproc = true;
    QString program;    // another build of the program to start, e.g. one from before a change
};

Options ReadOptions(const QStringList &args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        if (a == QLatin1String("--runs") && i + 1 < args.size())
            o.runs = qMax(1, args[++i].toInt());
        else if (a == QLatin1String("--idle-runs") && i + 1 < args.size())
            o.idleRuns = qMax(0, args[++i].toInt());
        else if (a == QLatin1String("--no-inproc"))
            o.inproc = false;
        else if (a == QLatin1String("--program") && i + 1 < args.size())
            o.program = args[++i];
    }
    return o;
}

QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

void Say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The children's environment: the caller's, on the private display and session
// bus, with a settings folder of their own and no scaling or platform left over.
QStringList ChildEnvironment(const PrivateX &x, const QString &config, const QString &runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("DISPLAY"), x.Display());
    if (!x.SessionBus().isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), x.SessionBus());
    else
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env.toStringList();
}

struct StartFigures {
    QList<double> map, paint, peak, idle;
    int failures = 0;
};

void Record(StartFigures &figures, const LaunchResult &r)
{
    if (!r.ok) {
        ++figures.failures;
        Say(QStringLiteral("  a start failed: ") + r.error);
        return;
    }
    figures.map.append(r.mapMs);
    if (r.paintMs >= 0)  // none when the X server has no damage extension
        figures.paint.append(r.paintMs);
    figures.peak.append(r.peakMb);
    if (r.idleCpuPercent >= 0)
        figures.idle.append(r.idleCpuPercent);
}

int Goal(bool met) { return met ? 1 : 0; }

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const Options options = ReadOptions(application.arguments());
    const QString here = QCoreApplication::applicationDirPath();
    const QString loadBefore = LoadAverage();

    // The program lets one copy run for each user, found by a name in the
    // abstract socket namespace: in a network namespace of its own, the bench's
    // copies never meet one started elsewhere on the machine (which would make
    // them end at once).
    if (::unshare(CLONE_NEWNET) != 0)
        Say(QStringLiteral("(no network namespace of its own: a copy of もれぽ１ running elsewhere "
                           "for this user will end the bench's starts)"));

    PrivateX x;
    if (!x.Running()) {
        Say(QStringLiteral("morepo-bench: Xvfb did not start (is the package xvfb installed?)"));
        return 1;
    }
    if (x.SessionBus().isEmpty())
        Say(QStringLiteral("(no session bus of its own: is the package dbus installed? The starts go on without one.)"));
    QTemporaryDir work;
    const QString config = work.filePath(QStringLiteral("config"));
    const QString none = work.filePath(QStringLiteral("none"));
    const QString full = work.filePath(QStringLiteral("children"));
    Say(QStringLiteral("Preparing program folders (5 children × 50,000 sets)…"));
    const QString executable = options.program.isEmpty() ? here + QStringLiteral("/morepo1") : options.program;
    if (!CopyProgramDir(QStringLiteral(MOREPO_DATA_DIR), none, executable)
        || !CopyProgramDir(QStringLiteral(MOREPO_DATA_DIR), full, executable)
        || !WriteChildren(full, 5, 50000)) {
        Say(QStringLiteral("morepo-bench: cannot prepare the program folders in ") + work.path());
        return 1;
    }
    const QString runtime = work.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList env = ChildEnvironment(x, config, runtime);
    // The bare window is drawn at the scale the program picks for this screen,
    // so both windows cover the same pixels (the program's menu at 1× is the bare window's size).
    const double scale = FittingScale(PrivateX::ScreenSize(), QSize(Px(DesignWidth), Px(DesignHeight)));
    const Launch bare{here + QStringLiteral("/morepo-bench-bare"),
                      env + QStringList{QStringLiteral("QT_SCALE_FACTOR=%1").arg(scale)}};
    // The same bare window with the menu's texts in the menu's fonts: what of
    // the gap the texts alone make.
    const Launch texts{bare.executable, bare.environment + QStringList{QStringLiteral("MOREPO_BARE_TEXTS=1")}};
    const Launch program{none + QStringLiteral("/morepo1"), env};
    const Launch loaded{full + QStringLiteral("/morepo1"), env};

    // One start of each first, so every measured start finds its files cached.
    for (const Launch *l : {&bare, &texts, &program, &loaded})
        StartOnce(x.Display(), *l);
    StartFigures bareFigures, textsFigures, programFigures, loadedFigures;
    const auto figuresOf = [&](const Launch *l) -> StartFigures & {
        return l == &bare ? bareFigures : l == &texts ? textsFigures : l == &program ? programFigures : loadedFigures;
    };
    Say(QStringLiteral("Starting each program %1 times…").arg(options.runs));
    for (int i = 0; i < options.runs; ++i) {
        // Turns rotate, so a busy moment of the machine falls on each alike.
        const Launch *order[4] = {&bare, &texts, &program, &loaded};
        std::rotate(order, order + i % 4, order + 4);
        for (const Launch *l : order)
            Record(figuresOf(l), StartOnce(x.Display(), *l));
    }
    StartFigures idleFigures;
    if (options.idleRuns > 0)
        Say(QStringLiteral("Idle CPU on the menu, %1 × 10 s…").arg(options.idleRuns));
    for (int i = 0; i < options.idleRuns; ++i) {
        Launch idle = program;
        idle.settleMs = 1000;
        idle.idleMs = 10000;
        Record(idleFigures, StartOnce(x.Display(), idle));
    }

    InprocResults inproc;
    if (options.inproc) {
        Say(QStringLiteral("In-process benchmarks (screens, つぎ, loading, generators, CPU in a set; a few minutes)…"));
        QProcess run;
        QProcessEnvironment runEnv;
        for (const QString &e : env)
            runEnv.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
        run.setProcessEnvironment(runEnv);
        run.setStandardOutputFile(work.filePath(QStringLiteral("inproc.txt")));
        run.setStandardErrorFile(work.filePath(QStringLiteral("inproc.err")));
        const QString json = work.filePath(QStringLiteral("inproc.json"));
        run.start(here + QStringLiteral("/morepo-bench-inproc"),
                  {QStringLiteral("--benchmark_out=") + json, QStringLiteral("--benchmark_out_format=json")});
        run.waitForFinished(-1);
        inproc = ReadInprocJson(json);
        if (run.exitCode() != 0) {
            QFile err(work.filePath(QStringLiteral("inproc.err")));
            err.open(QIODevice::ReadOnly);
            inproc.error += QStringLiteral("morepo-bench-inproc ended with %1: %2")
                                .arg(run.exitCode())
                                .arg(QString::fromLocal8Bit(err.readAll().right(2000)));
        }
    }

    Table table;
    const Figure bareMap = OfTimes(bareFigures.map), bareMem = OfTimes(bareFigures.peak);
    const Figure progMap = OfTimes(programFigures.map), progMem = OfTimes(programFigures.peak);
    const Figure loadMap = OfTimes(loadedFigures.map), loadMem = OfTimes(loadedFigures.peak);
    const Figure barePaint = OfTimes(bareFigures.paint), progPaint = OfTimes(programFigures.paint);
    table.Section(QStringLiteral("Start-up, whole program under a private Xvfb (exec → first window mapped, and its first "
                                 "frame painted; peak RSS)"));
    table.Note(QStringLiteral("both windows at %1× on a %2 × %3 screen: the program's menu and the bare window, one button")
                   .arg(scale)
                   .arg(PrivateX::ScreenSize().width())
                   .arg(PrivateX::ScreenSize().height()));
    table.Row(QStringLiteral("bare Qt window, one button: mapped"), bareMap, QStringLiteral("ms"));
    table.Row(QStringLiteral("もれぽ１: menu mapped"), progMap, QStringLiteral("ms"), &bareMap, QStringLiteral("≤ 1.25×"),
              Goal(progMap.median <= 1.25 * bareMap.median));
    // The bare window lays its button's text out only when it paints, after the
    // map; the menu lays its texts out before. The first frame counts both.
    table.Row(QStringLiteral("bare Qt window: first frame painted"), barePaint, QStringLiteral("ms"));
    table.Row(QStringLiteral("もれぽ１: menu's first frame painted"), progPaint, QStringLiteral("ms"), &barePaint,
              QStringLiteral("≤ 1.25×"), Goal(progPaint.median <= 1.25 * barePaint.median));
    table.Row(QStringLiteral("bare Qt window: peak memory"), bareMem, QStringLiteral("MB"));
    table.Row(QStringLiteral("もれぽ１: peak memory"), progMem, QStringLiteral("MB"), &bareMem, QStringLiteral("≤ 1.3×"),
              Goal(progMem.median <= 1.3 * bareMem.median));
    const Figure textsMap = OfTimes(textsFigures.map), textsPaint = OfTimes(textsFigures.paint);
    table.Row(QStringLiteral("bare window + the menu's texts: mapped"), textsMap, QStringLiteral("ms"), &bareMap);
    table.Row(QStringLiteral("bare window + the menu's texts: first frame"), textsPaint, QStringLiteral("ms"), &barePaint);
    table.Row(QStringLiteral("もれぽ１, 5 × 50,000 sets: menu mapped"), loadMap, QStringLiteral("ms"), &progMap,
              QStringLiteral("≤ 1.1×"), Goal(loadMap.median <= 1.1 * progMap.median));
    table.Row(QStringLiteral("もれぽ１, 5 × 50,000 sets: peak memory"), loadMem, QStringLiteral("MB"), &progMem);
    if (!idleFigures.idle.isEmpty()) {
        const Figure idle = OfTimes(idleFigures.idle);
        table.Row(QStringLiteral("idle CPU on the menu, 10 s"), idle, QStringLiteral("%"), nullptr,
                  QStringLiteral("< 0.5 %"), Goal(idle.median < 0.5));
    }
    const int failures = bareFigures.failures + textsFigures.failures + programFigures.failures
                         + loadedFigures.failures + idleFigures.failures;
    if (failures)
        table.Note(QStringLiteral("(%1 starts failed and are left out)").arg(failures));

    if (options.inproc) {
        table.Section(QStringLiteral("Data files, in process (LoadData)"));
        const Figure loadNone = OfTimes(inproc.samples.value(QStringLiteral("load none")));
        const Figure loadFull = OfTimes(inproc.samples.value(QStringLiteral("load 5x50000")));
        table.Row(QStringLiteral("LoadData, no children"), loadNone, QStringLiteral("ms"));
        table.Row(QStringLiteral("LoadData, 5 × 50,000 sets"), loadFull, QStringLiteral("ms"));

        table.Section(QStringLiteral("Screen changes, in process: click → next frame painted (Xvfb)"));
        QList<double> allNext;
        for (const QString &step : inproc.stepOrder) {
            if (step.startsWith(QLatin1String("kind ")))
                continue;
            const Figure f = OfTimes(inproc.samples.value(step));
            const bool setUp = step.contains(QLatin1String("set-up"));
            table.Row(step, f, QStringLiteral("ms"), nullptr, setUp ? QString() : QStringLiteral("p95 < 16 ms"),
                      setUp ? -1 : Goal(f.p95 < 16));
        }
        table.Section(QStringLiteral("Per kind: generator (problems a second of CPU time, p95 = the slow 5 %) and "
                                     "\"つぎ\" to the next problem of a practice set"));
        for (int kind = 1; kind <= 25; ++kind) {
            const Figure rate = OfRates(inproc.samples.value(QStringLiteral("generator %1").arg(kind)));
            table.Row(QStringLiteral("kind %1 generator").arg(kind), rate, QStringLiteral("/s"), nullptr,
                      QStringLiteral("≥ 1 M/s"), Goal(rate.median >= 1e6));
            const QString next = QStringLiteral("kind %1 つぎ").arg(kind, 2, 10, QLatin1Char('0'));
            const QList<double> samples = inproc.samples.value(next);
            allNext += samples;
            const Figure f = OfTimes(samples);
            table.Row(QStringLiteral("kind %1 つぎ").arg(kind), f, QStringLiteral("ms"), nullptr,
                      QStringLiteral("p95 < 16 ms"), Goal(f.p95 < 16));
        }
        const Figure next = OfTimes(allNext);
        table.Row(QStringLiteral("つぎ, every kind together"), next, QStringLiteral("ms"), nullptr,
                  QStringLiteral("p95 < 16 ms"), Goal(next.p95 < 16));
        table.Section(QStringLiteral("CPU, in process"));
        table.Row(QStringLiteral("during a test, clock running, 10 s"),
                  OfTimes(inproc.samples.value(QStringLiteral("cpu set"))), QStringLiteral("%"));
        if (!inproc.error.isEmpty())
            table.Note(QStringLiteral("in-process errors: ") + inproc.error.trimmed());
    }

    QTextStream out(stdout);
    out << "もれぽ１ bench, " << QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm")) << " UTC; "
        << "load average " << loadBefore << " before, " << LoadAverage() << " after; " << options.runs
        << " starts of each program"
        << (options.program.isEmpty() ? QString() : QStringLiteral("; program: ") + options.program) << "\n\n"
        << table.Text();
    return 0;
}
