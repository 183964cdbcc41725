// morepo-sample: prints problems made by the real generators, one JSON line
// each, as consecutive problems of sets of one kind.
//
//   morepo-sample --kind K --count N --seed S [--last L1,L2,L3,L4,L5]
#include "core/SeededRandom.h"
#include "study/Kinds.h"
#include "tools/sampler/SampleJson.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <limits>
#include <memory>
#include <algorithm>
#include <optional>

namespace {

// Exit status for refused arguments, kept apart from the 1 that main returns when the output
// cannot be flushed.
constexpr int BadUsage = 2;

int Fail(const QString &message)
{
    std::fprintf(stderr, "morepo-sample: %s\n", message.toUtf8().constData());
    return BadUsage;
}

// A plain decimal integer, optionally negative; nothing else around it.
std::optional<qint64> ParseInteger(const QString &text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    // toLongLong skips surrounding whitespace and takes a leading plus, so those forms are turned
    // away by hand. Emptiness is tested before front() and back(), which need at least one
    // character.
    if (!ok || text.isEmpty() || text.front().isSpace() || text.back().isSpace() || text.startsWith(u'+'))
        return std::nullopt;
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

struct Options {
    int kind = 0;
    int count = 0;
    quint32 seed = 0;
    // Stays at five zeros when --last is not given; the other three fields are always overwritten,
    // as their arguments are required.
    qint16 last[5] = {0, 0, 0, 0, 0};
};

// Reads the arguments into options; returns the error text or nothing.
std::optional<QString> ParseArguments(const QStringList &args, Options &options)
{
    const QStringList known = {QStringLiteral("--kind"), QStringLiteral("--count"),
                               QStringLiteral("--seed"), QStringLiteral("--last")};
    QStringList seen;
    for (int i = 1; i < args.size(); ++i) {
        QString name = args[i];
        QString value;
        const qsizetype equals = name.indexOf(u'=');
        // Both spellings are taken: "--kind=3" is split at its first equals sign into "--kind" and
        // "3", while "--kind 3" finds its value in the next argument.
        const bool joined = name.startsWith(QStringLiteral("--")) && equals > 0;
        if (joined) {
            value = name.mid(equals + 1);
            name = name.left(equals);
        }
        if (!known.contains(name))
            return QStringLiteral("unknown argument '%1'").arg(args[i]);
        if (!joined) {
            if (i + 1 >= args.size())
                return QStringLiteral("%1 needs a value").arg(name);
            // The next argument is the value whatever it looks like, so "--last -1,0,0,0,0" works,
            // and in "--kind --count" the second word is refused as a kind.
            value = args[++i];
        }
        if (seen.contains(name))
            return QStringLiteral("%1 given twice").arg(name);
        seen.append(name);

        if (name == QStringLiteral("--kind")) {
            const auto kind = ParseInteger(value, 1, KindCount);
            if (!kind)
                return QStringLiteral("--kind must be a number from 1 to %1, not '%2'").arg(KindCount).arg(value);
            options.kind = int(*kind);
        } else if (name == QStringLiteral("--count")) {
            const auto count = ParseInteger(value, 1, std::numeric_limits<int>::max());
            if (!count)
                return QStringLiteral("--count must be a whole number of at least 1, not '%1'").arg(value);
            options.count = int(*count);
        } else if (name == QStringLiteral("--seed")) {
            // The range is checked in 64 bits before the cast, so 4294967296 is refused instead of
            // wrapping round to seed 0.
            const auto seed = ParseInteger(value, 0, std::numeric_limits<quint32>::max());
            if (!seed)
                return QStringLiteral("--seed must be a number from 0 to 4294967295, not '%1'").arg(value);
            options.seed = quint32(*seed);
        } else if (name == QStringLiteral("--last")) {
            // split keeps empty parts: "1,,3,4,5" still counts as five and fails below at the
            // empty one, while "1,2,3,4" fails here.
            const QStringList parts = value.split(u',');
            if (parts.size() != 5)
                return QStringLiteral("--last must be five numbers separated by commas, not '%1'").arg(value);
            for (int p = 0; p < 5; ++p) {
                // Trimming allows "1, 2, 3, 4, 5", whose spaces ParseInteger would refuse.
                const auto last = ParseInteger(parts[p].trimmed(), std::numeric_limits<qint16>::min(),
                                               std::numeric_limits<qint16>::max());
                if (!last)
                    return QStringLiteral("--last must be five numbers from -32768 to 32767, not '%1'").arg(value);
                options.last[p] = qint16(*last);
            }
        }
    }
    // Presence is judged by the names seen, not by values, since a seed of 0 is also the default
    // in Options.
    for (const char *required : {"--kind", "--count", "--seed"}) {
        if (!seen.contains(QLatin1String(required)))
            return QStringLiteral("%1 is missing").arg(QLatin1String(required));
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    Options options;
    if (const auto error = ParseArguments(QCoreApplication::arguments(), options))
        return Fail(*error);
    // The loop below dereferences DrawProblem's result without testing it, so a kind without a
    // generator has to stop here even if its number is in range.
    if (!HasGenerator(options.kind))
        return Fail(QStringLiteral("kind %1 has no generator").arg(options.kind));

    // Made once for the whole run, so every problem goes on from where the one before left the
    // random sequence.
    SeededRandom random(options.seed);
    Draws last;
    std::copy(std::begin(options.last), std::end(options.last), last.begin());

    // As a set does it: problems 1..10 again and again, each drawn from the
    // draws of the one before.
    for (int i = 1; i <= options.count; ++i) {
        // Problem 10 gives n = 10 and problem 11 gives n = 1 again; last is carried over that
        // step, not cleared.
        const int n = (i - 1) % 10 + 1;
        const std::optional<Drawn> drawn = DrawProblem(options.kind, n, last, random);
        // Updated before the line is built, so the printed "last" holds the draws after this
        // problem, not those it started from.
        last = drawn->draws;
        const QByteArray line = SampleJson::ProblemLine(n, drawn->problem, last) + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    }
    // stdout is buffered, so a failed write may show only at this flush.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
