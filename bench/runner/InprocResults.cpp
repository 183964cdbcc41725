/*
 * Turns the benchmark's JSON into lists of samples for the table. Each repetition that succeeded
 * adds to the figure its run name picks: loading times in milliseconds, generator rates in items a
 * second, the CPU share as a percentage. A road's total time is not used; its counters are taken
 * apart into steps, which are pooled by name over repetitions and roads.
 */
#include "bench/runner/InprocResults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// What Google Benchmark writes of every run besides the bench's own counters.
const QStringList Standard = {
    QStringLiteral("name"), QStringLiteral("family_index"), QStringLiteral("per_family_instance_index"),
    QStringLiteral("run_name"), QStringLiteral("run_type"), QStringLiteral("repetitions"),
    QStringLiteral("repetition_index"), QStringLiteral("threads"), QStringLiteral("iterations"),
    QStringLiteral("real_time"), QStringLiteral("cpu_time"), QStringLiteral("time_unit"),
    QStringLiteral("items_per_second"), QStringLiteral("bytes_per_second"), QStringLiteral("error_occurred"),
    QStringLiteral("error_message"), QStringLiteral("aggregate_name"), QStringLiteral("aggregate_unit"),
    QStringLiteral("label")};

// The unit is read from each run, as it depends on how the benchmark was registered: 2500000 ns
// gives 2.5. A unit not matched below is taken to be milliseconds already.
double Milliseconds(const QJsonObject &run)
{
    const double t = run.value(QStringLiteral("real_time")).toDouble();
    const QString unit = run.value(QStringLiteral("time_unit")).toString();
    if (unit == QLatin1String("ns"))
        return t / 1e6;
    if (unit == QLatin1String("us"))
        return t / 1e3;
    if (unit == QLatin1String("s"))
        return t * 1e3;
    return t;
}

}  // namespace

InprocResults ReadInprocJson(const QString &path)
{
    InprocResults results;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        results.error = QStringLiteral("no results in %1").arg(path);
        return results;
    }
    const QJsonArray runs = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("benchmarks")).toArray();
    static const QRegularExpression stepNumber(QStringLiteral(" #\\d+$"));
    for (const QJsonValue &value : runs) {
        const QJsonObject run = value.toObject();
        // With repetitions the library also writes aggregates such as mean and median, which would
        // distort the figures if pooled as samples.
        if (run.value(QStringLiteral("run_type")).toString() != QLatin1String("iteration"))
            continue;
        const QString name = run.value(QStringLiteral("run_name")).toString();
        if (run.value(QStringLiteral("error_occurred")).toBool()) {
            results.error += name + QStringLiteral(": ") + run.value(QStringLiteral("error_message")).toString()
                             + QLatin1Char('\n');
            continue;
        }
        // Run names can carry suffixes, so single sections are picked: "load/none/repeats:15"
        // becomes "load none".
        const QString family = name.section(QLatin1Char('/'), 0, 0);
        if (family == QLatin1String("generator")) {
            results.samples[QStringLiteral("generator ") + name.section(QLatin1Char('/'), 1, 1)].append(
                run.value(QStringLiteral("items_per_second")).toDouble());
        } else if (family == QLatin1String("load")) {
            results.samples[QStringLiteral("load ") + name.section(QLatin1Char('/'), 1, 1)].append(Milliseconds(run));
        } else if (family == QLatin1String("cpu")) {
            results.samples[QStringLiteral("cpu set")].append(run.value(QStringLiteral("cpu_percent")).toDouble());
        } else if (family == QLatin1String("road")) {
            for (auto it = run.constBegin(); it != run.constEnd(); ++it) {
                if (Standard.contains(it.key()))
                    continue;
                // "07 つぎ → next problem #3" loses " #3", then everything up to the first space.
                // QJsonObject yields its keys sorted, so the two-digit prefix is what puts
                // stepOrder in the road's order.
                const QString step = QString(it.key()).remove(stepNumber).section(QLatin1Char(' '), 1);
                if (!results.stepOrder.contains(step))
                    results.stepOrder.append(step);
                results.samples[step].append(it.value().toDouble());
            }
        }
    }
    return results;
}
