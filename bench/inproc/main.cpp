// The in-process figures, as Google Benchmark runs: every screen change and
// "つぎ" (click to the next frame painted, real screens in a real window),
// the loading of the data files, the generators, and the CPU used during a set.
// Each road's steps are counters of one repetition (milliseconds); the
// bench's runner pools them into medians and 95th percentiles.
#include "bench/inproc/BenchProgram.h"
#include "bench/inproc/Roads.h"
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/DataLoad.h"
#include "core/Layout.h"
#include "core/Navigator.h"
#include "app/Screens.h"
#include "navigation/frmMenu.h"
#include "core/Services.h"
#include "study/StudySet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

namespace {

int Repetitions(const char *variable, int fallback)
{
    const int n = qEnvironmentVariableIntValue(variable);
    return n > 0 ? n : fallback;
}

// A program directory with five children of 200 sets: pages to turn on the
// record screens, and tallies to show.
BenchProgram &RoadProgram()
{
    static BenchProgram program(5, 200);
    return program;
}

void RunRoad(benchmark::State &state, const std::function<std::vector<Step>()> &makeRoad)
{
    BenchProgram &program = RoadProgram();
    for (auto _ : state) {
        // The fifth child starts every road's test from the beginning (kind 1).
        QFile::resize(program.Dir() + QStringLiteral("/Kiroku14.dat"), 0);
        program.Start();
        if (MsToFrame([] { ShowScreen(QStringLiteral("frmMenu"), nullptr); }) < 0) {
            state.SkipWithError("the menu painted no frame");
            break;
        }
        double total = 0;
        std::map<std::string, int> seen, first;
        bool failed = false;
        for (const Step &step : makeRoad()) {
            if (step.setUp)
                step.setUp();
            Settle();
            const double ms = step.measure();
            if (ms < 0) {
                state.SkipWithError(("no frame after: " + step.name.toStdString()).c_str());
                failed = true;
                break;
            }
            // "07 つぎ → next problem #3": the number of the step's first place
            // keeps the road's order, the count after "#" tells repeats apart.
            const std::string name = step.name.toStdString();
            if (!first.count(name))
                first[name] = int(first.size()) + 1;
            char place[8];
            std::snprintf(place, sizeof place, "%02d ", first[name]);
            state.counters[place + name + " #" + std::to_string(++seen[name])] = ms;
            total += ms;
        }
        program.CloseAll();
        if (failed)
            break;
        state.SetIterationTime(total / 1000.0);
    }
}

void Generator(benchmark::State &state, int kind)
{
    App() = AppState{};
    StudySet &set = CurrentSet();
    set.begin(kind, StudyMode::Practice, 60);
    RandomSource &random = Services::random();
    int n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(set.draw(n, kind, random));
        n = n % 10 + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void Loading(benchmark::State &state, BenchProgram *program)
{
    for (auto _ : state) {
        App() = AppState{};
        App().AppPath = program->Dir();
        LoadData();
    }
}

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A test of kind 1 under way, its clock ticking, nobody touching anything.
void SetCpu(benchmark::State &state)
{
    BenchProgram &program = RoadProgram();
    for (auto _ : state) {
        program.Start();
        AppState &app = App();
        app.CurrentPlayer = 5;
        app.CurrentKind = 1;
        app.CurrentMode = StudyMode::Test;
        app.CurrentPassMark = app.PassMark;
        app.CurrentLimitTime = app.LimitTime;
        MsToFrame([] { ShowScreen(QStringLiteral("frmMondai1"), nullptr); });
        ClickToFrame(Control<QWidget>(QStringLiteral("frmMondai1"), QStringLiteral("cmdNextMondai")));
        Settle();
        QEventLoop idle;
        QTimer::singleShot(10000, &idle, &QEventLoop::quit);
        const double before = ProcessCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        idle.exec();
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        state.counters["cpu_percent"] = 100.0 * (ProcessCpuSeconds() - before) / seconds;
        state.SetIterationTime(seconds);
        program.CloseAll();
    }
}

// A child's history of `sets` sets, one every half hour from 2024 on, scores
// and modes varying, so that the chart's every column holds points.
void WriteSpreadHistory(const QString &dir, int sets)
{
    QFile file(dir + QStringLiteral("/Kiroku10.dat"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    QByteArray bytes;
    for (int i = 0; i < sets; ++i) {
        HistoryRecord h;
        h.Mode = i % 2 ? StudyMode::Practice : StudyMode::Test;
        h.Kind = qint16(1 + (i / 2) % 25);
        h.Stamp = start.addSecs(qint64(i) * 1800).toString(QStringLiteral("yyyyMMdd HHmmss "));
        h.ProblemCount = 10;
        h.Answered = 10;
        h.Correct = qint16((i * 7) % 11);
        h.Seconds = qint16(60 + i % 300);
        h.Passed = h.Correct >= 6;
        bytes += EncodeHistory(h);
    }
    file.write(bytes);
}

// The progress view of a child with `program`'s sets: from the click on
// "グラフ" on the record pages to the view's first frame painted.
void OpenGraph(benchmark::State &state, BenchProgram *program)
{
    for (auto _ : state) {
        program->Start();
        App().CurrentPlayer = 1;
        App().CurrentName = App().Players[1].Name;
        MsToFrame([] { ShowScreen(QStringLiteral("frmSeiseki2"), nullptr); });
        Settle();
        const double ms = ClickToFrame(Control<QWidget>(QStringLiteral("frmSeiseki2"), QStringLiteral("cmdGraph")));
        if (ms < 0 || !Shown(QStringLiteral("frmGraph"))) {
            state.SkipWithError("the progress view painted no frame");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        program->CloseAll();
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    InstallBenchServices();
    RegisterFonts();
    RegisterScreens();
    // The menu's factory also notes when a menu begins to be built.
    RegisterScreen(QStringLiteral("frmMenu"), [] {
        MarkScreenBuild();
        return new frmMenu();
    });

    const int roads = Repetitions("MOREPO_BENCH_ROADS", 15);
    const std::pair<const char *, std::vector<Step> (*)()> named[] = {
        {"road/test", TestRoad}, {"road/practice", PracticeRoad}, {"road/records", RecordsRoad},
        {"road/settings", SettingsRoad}, {"road/lap", LapRoad}};
    for (const auto &[name, make] : named)
        benchmark::RegisterBenchmark(name, [make = make](benchmark::State &s) { RunRoad(s, make); })
            ->Iterations(1)->Repetitions(roads)->UseManualTime()->Unit(benchmark::kMillisecond);
    const int kindRoads = Repetitions("MOREPO_BENCH_KIND_ROADS", 5);
    for (int kind = 1; kind <= 25; ++kind)
        benchmark::RegisterBenchmark(("road/kind/" + std::to_string(kind)).c_str(),
                                     [kind](benchmark::State &s) { RunRoad(s, [kind] { return KindRoad(kind); }); })
            ->Iterations(1)->Repetitions(kindRoads)->UseManualTime()->Unit(benchmark::kMillisecond);

    const int generators = Repetitions("MOREPO_BENCH_GENERATORS", 10);
    for (int kind = 1; kind <= 25; ++kind)
        benchmark::RegisterBenchmark(("generator/" + std::to_string(kind)).c_str(),
                                     [kind](benchmark::State &s) { Generator(s, kind); })
            ->Repetitions(generators)->MinTime(0.05);

    // Made when first needed, so a run of other benchmarks does not wait for them.
    const int loads = Repetitions("MOREPO_BENCH_LOADS", 15);
    benchmark::RegisterBenchmark("load/none", [](benchmark::State &s) {
        static BenchProgram none(0, 0);
        Loading(s, &none);
    })->Repetitions(loads)->MinTime(0.05)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("load/5x50000", [](benchmark::State &s) {
        static BenchProgram full(5, 50000);
        Loading(s, &full);
    })
        ->Repetitions(loads)->Iterations(1)->Unit(benchmark::kMillisecond);

    const int graphs = Repetitions("MOREPO_BENCH_GRAPHS", 15);
    for (const int sets : {0, 1, 50000})
        benchmark::RegisterBenchmark(("open/graph/" + std::to_string(sets)).c_str(), [sets](benchmark::State &s) {
            static std::map<int, std::unique_ptr<BenchProgram>> programs;
            auto &program = programs[sets];
            if (!program) {
                program = std::make_unique<BenchProgram>(1, 0);
                WriteSpreadHistory(program->Dir(), sets);
            }
            OpenGraph(s, program.get());
        })->Iterations(1)->Repetitions(graphs)->UseManualTime()->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("cpu/set", SetCpu)
        ->Iterations(1)->Repetitions(Repetitions("MOREPO_BENCH_CPU_RUNS", 3))->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
