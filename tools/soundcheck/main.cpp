// morepo-soundmatch: records a sound server's monitor while another program
// drives もれぽ１, then finds the clips that were asked for in the recording.
//   morepo-soundmatch --monitor rec.monitor --data data/ --calls calls.txt
// It prints "recording" once samples flow and stops at a line (or the end) on
// its standard input; then it reads the calls file, one line a sound:
//   <monotonic ns of the call> <cut|whole> <window ms> <file>[|<file>...]
// and prints what was heard, the latency of the clicks' sounds, and exits 1
// when a clip was not heard as expected.
#include "tools/soundcheck/Recording.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&](const QString &name) {
        const qsizetype at = args.indexOf(name);
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
    };
    const QString monitor = option(QStringLiteral("--monitor"));
    const QString data = option(QStringLiteral("--data"));
    const QString callsFile = option(QStringLiteral("--calls"));
    if (monitor.isEmpty() || data.isEmpty() || callsFile.isEmpty()) {
        std::fprintf(stderr, "usage: morepo-soundmatch --monitor SOURCE --data FOLDER --calls FILE\n");
        return 2;
    }
    constexpr int Rate = 22050;
    MonitorRecording recording;
    if (!recording.start(monitor, Rate)) {
        std::fprintf(stderr, "no samples from %s\n", qPrintable(monitor));
        return 2;
    }
    std::printf("recording\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    recording.stop();

    QFile file(callsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(callsFile));
        return 2;
    }
    QVector<ExpectedClip> expected;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() == 4)
            expected.append({f[3].split(QLatin1Char('|')), f[0].toLongLong(), f[1] == QLatin1String("cut"), f[2].toInt()});
    }
    if (const QString keep = qEnvironmentVariable("MOREPO_SOUND_KEEP"); !keep.isEmpty()) {
        // For a look by ear or eye: the raw recording (s16le, mono) and where each call falls in it.
        QFile raw(keep);
        if (raw.open(QIODevice::WriteOnly))
            for (float v : recording.samples) {
                const qint16 s = qint16(v * 32768);
                raw.write(reinterpret_cast<const char *>(&s), 2);
            }
        QFile calls(keep + QStringLiteral(".calls"));
        if (calls.open(QIODevice::WriteOnly))
            for (const ExpectedClip &e : expected)
                calls.write(QStringLiteral("%1 %2\n").arg(e.files.first()).arg(recording.sampleAt(e.calledNs)).toUtf8());
    }
    const QVector<ClipResult> results = MatchClips(recording, expected, data, Rate);
    QVector<double> clicks;
    int whole = 0, wanted = 0, faults = 0, cutRight = 0;
    for (int i = 0; i < results.size(); ++i) {
        const ClipResult &r = results[i];
        std::printf("%2d %-12s heard %4d of %4d ms, %6.1f ms after its call%s%s\n", i + 1, qPrintable(r.file),
                    r.heard.heardMs, r.heard.lengthMs, r.latencyMs, r.fault.isEmpty() ? "" : ": ",
                    qPrintable(r.fault));
        faults += r.fault.isEmpty() ? 0 : 1;
        if (!expected[i].cutByNext) {
            ++wanted;
            whole += r.heard.whole() ? 1 : 0;
        } else {
            cutRight += r.fault.isEmpty() ? 1 : 0;
        }
        if (r.heard.found && expected[i].windowMs <= 300)
            clicks.append(r.latencyMs);
    }
    std::printf("heard whole: %d of %d; cut off by the next, as expected: %d of %d\n", whole, wanted, cutRight,
                int(results.size()) - wanted);
    std::printf("click-to-sound latency: %s\n", qPrintable(LatencySummary(clicks)));
    return faults == 0 ? 0 : 1;
}
