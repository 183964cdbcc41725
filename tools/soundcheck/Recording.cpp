/*
 * Records what a sound source plays and then judges which expected clips were heard, how late and
 * how completely. A thread runs parec, appends its samples and notes when each block arrived; from
 * these notes nsOf and sampleAt convert between clock time and sample position. MatchClips uses
 * them to limit where FindClip searches for each clip, and sets a fault where a clip is absent or
 * breaks off early. The thread appends without a lock, so call start(), play the sounds, then call
 * stop() before matching.
 */
#include "tools/soundcheck/Recording.h"

#include "core/WavInfo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cmath>

// Block arrival times come from this clock, and ExpectedClip::calledNs is compared with them, so
// it must be taken from here too. A steady clock is not moved when the system time is set.
qint64 MonotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Returns only once the first block has arrived or run() has given up, so true means sound is
// already being recorded. rate_ is set before the thread starts because run() reads it. After
// false the thread has still to be joined, which stop() does.
bool MonitorRecording::start(const QString &source, int rate)
{
    rate_ = rate;
    thread_ = std::thread(&MonitorRecording::run, this, source);
    while (!started_ && !failed_)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !failed_;
}

// run() sees the flag after at most one 20 ms wait for data, then ends parec. The joinable test
// makes a second call, or one without a start, do nothing more.
void MonitorRecording::stop()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

namespace {

QString Pactl(const QStringList &args)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), args);
    // A pactl that cannot start or takes over five seconds gives an empty text, which SourceRate
    // ends up reporting as rate 0.
    return pactl.waitForFinished(5000) ? QString::fromUtf8(pactl.readAllStandardOutput()) : QString();
}

// The rate the source runs at, as the server lists it; 0 when unknown.
int SourceRate(QString source)
{
    // The list names real sources, not this alias, so it is first turned into the default sink's
    // monitor.
    if (source == QLatin1String("@DEFAULT_MONITOR@"))
        source = Pactl({QStringLiteral("get-default-sink")}).trimmed() + QStringLiteral(".monitor");
    const QStringList lines = Pactl({QStringLiteral("list"), QStringLiteral("sources"), QStringLiteral("short")})
                                  .split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 4 || fields[1] != source)
            continue;
        // The fourth field is a sample specification such as "s16le 2ch 48000Hz", from which 48000
        // is taken.
        for (QString word : fields[3].split(QLatin1Char(' ')))
            if (word.endsWith(QLatin1String("Hz")))
                return word.chopped(2).toInt();
    }
    return 0;
}

}  // namespace

void MonitorRecording::run(QString source)
{
    // A source at exactly twice the wanted rate, say 44100 for 22050, is recorded at its own rate
    // and split into even samples (samples) and odd ones (shifted). In other cases the server
    // delivers the wanted rate and shifted stays empty.
    const int factor = SourceRate(source) == 2 * rate_ ? 2 : 1;
    QProcess parec;
    parec.start(QStringLiteral("parec"), {QStringLiteral("--device=") + source, QStringLiteral("--raw"),
                                          QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                          QStringLiteral("--rate=%1").arg(factor * rate_), QStringLiteral("--latency-msec=5")});
    QElapsedTimer waiting;
    waiting.start();
    if (!parec.waitForStarted(5000)) {
        failed_ = true;
        return;
    }
    QByteArray pending;
    // Until the first block comes (the server answers slowly on a busy machine).
    while (!stop_ && parec.state() == QProcess::Running && (started_ || waiting.elapsed() < 10000)) {
        if (!parec.waitForReadyRead(20))
            continue;
        const qint64 now = MonotonicNs();
        pending += parec.readAll();
        // One step takes 2 * factor bytes, and an incomplete one waits in pending for the next
        // read: with factor 2, 10 bytes give two steps and leave 2 bytes.
        const qsizetype whole = pending.size() / (2 * factor);
        for (qsizetype i = 0; i < whole; ++i) {
            samples.append(qFromLittleEndian<qint16>(pending.constData() + 2 * factor * i) / 32768.0f);
            if (factor == 2)
                shifted.append(qFromLittleEndian<qint16>(pending.constData() + 4 * i + 2) / 32768.0f);
        }
        pending.remove(0, whole * 2 * factor);
        if (whole > 0) {
            // Notes the sample count up to and including this block with its arrival time.
            // started_ follows the data, so start() does not return before there is a block to
            // convert times with.
            blocks_.append({samples.size(), now});
            started_ = true;
        }
    }
    failed_ = !started_;
    parec.kill();
    parec.waitForFinished(2000);
}

// Delays only make a block arrive late, so the smallest estimate is the best. At 22050 Hz, a block
// ending at 22050 that came at 1.030 s gives 0.030 s, and one ending at 44100 that came at 2.010 s
// gives 0.010 s, which wins. Looking only one second ahead limits the effect of drift between the
// clocks. The block must exist; both callers check for an empty list.
qint64 MonitorRecording::offsetFrom(qsizetype block) const
{
    // Sample 0's time if a block's last sample were heard when it reached us.
    qint64 best = std::numeric_limits<qint64>::max();
    for (qsizetype b = block; b < blocks_.size() && blocks_[b].end <= blocks_[block].end + rate_; ++b)
        best = qMin(best, blocks_[b].arrived - qint64(blocks_[b].end) * 1000000000LL / rate_);
    return best;
}

qint64 MonitorRecording::nsOf(qsizetype sample) const
{
    qsizetype block = 0;
    while (block + 1 < blocks_.size() && blocks_[block].end < sample)
        ++block;
    return blocks_.isEmpty() ? 0 : offsetFrom(block) + qint64(sample) * 1000000000LL / rate_;
}

// The inverse of nsOf, but choosing the block by arrival time. A time before the recording began
// can give a negative position, which FindClip clamps for its lower bound.
qsizetype MonitorRecording::sampleAt(qint64 ns) const
{
    qsizetype block = 0;
    while (block + 1 < blocks_.size() && blocks_[block].arrived < ns)
        ++block;
    return blocks_.isEmpty() ? 0 : qsizetype((ns - offsetFrom(block)) * rate_ / 1000000000LL);
}

// Reaching the last audible frame is enough: with a length of 1000 ms and sound up to 800, 800
// heard passes. With sound up to 990, the 95 percent rule passes at 950.
bool Heard::whole() const
{
    return found && (heardMs * 100 >= lengthMs * 95 || heardMs >= soundingMs);
}

namespace {

constexpr float Quiet = 0.004f;  // about -48 dB: near silence

double Rms(const QVector<float> &v, qsizetype from, qsizetype n)
{
    double sum = 0;
    for (qsizetype i = from; i < from + n; ++i)
        sum += double(v[i]) * v[i];
    return std::sqrt(sum / double(qMax<qsizetype>(n, 1)));
}

// Normalised correlation of two equally long stretches.
double Correlation(const QVector<float> &a, qsizetype ai, const QVector<float> &b, qsizetype bi, qsizetype n)
{
    double ab = 0, aa = 0, bb = 0;
    for (qsizetype i = 0; i < n; ++i) {
        ab += double(a[ai + i]) * b[bi + i];
        aa += double(a[ai + i]) * a[ai + i];
        bb += double(b[bi + i]) * b[bi + i];
    }
    // Dividing by both energies makes the result independent of volume: a copy at half loudness
    // still gives 1. All-zero input gives 0 instead of a division by zero.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

}  // namespace

// Works in two stages: it finds the onset by the best match of the clip's first loud stretch, then
// compares clip and recording in 10 ms frames until they part. from and to bound the clip's start,
// not the loud stretch. The lengths are filled in even when nothing is found.
Heard FindClip(const QVector<float> &recording, const QVector<float> &clip, int rate, qsizetype from, qsizetype to)
{
    Heard heard;
    const qsizetype frame = rate / 100;
    heard.lengthMs = int(clip.size() * 1000 / rate);
    for (qsizetype f = 0; f + frame <= clip.size(); f += frame)
        if (Rms(clip, f, frame) >= Quiet)
            heard.soundingMs = int((f + frame) * 1000 / rate);
    // The first loud stretch of the clip is what is looked for.
    qsizetype loud = 0;
    while (loud + frame <= clip.size() && Rms(clip, loud, frame) < Quiet)
        loud += frame;
    const qsizetype window = qMin<qsizetype>(3 * frame, clip.size() - loud);
    // An empty or wholly quiet clip has nothing to look for and stays not found.
    if (window < frame)
        return heard;
    from = qMax<qsizetype>(0, from);
    double best = 0.9;  // nothing below this is the clip
    // at runs over places for the loud stretch, which lies loud samples after the clip's start,
    // hence the subtraction for the onset. On equal matches the earliest stays.
    for (qsizetype at = from + loud; at + window <= qMin(recording.size(), to + loud + window); ++at) {
        const double c = Correlation(recording, at, clip, loud, window);
        if (c > best) {
            best = c;
            heard.onset = at - loud;
            heard.found = true;
        }
    }
    if (!heard.found)
        return heard;
    qsizetype f = 0;
    for (; f + frame <= clip.size() && heard.onset + f + frame <= recording.size(); f += frame) {
        const double want = Rms(clip, f, frame);
        const double got = Rms(recording, heard.onset + f, frame);
        // The clip's silence before its first sound is no part of what is heard:
        // there the sound it cut off may still end.
        const bool leadIn = f + frame <= loud;
        const bool bothQuiet = want < Quiet && (got < 2 * Quiet || leadIn);
        // Level and shape must both agree: a clip frame at 0.1 needs a recorded level between 0.08
        // and 0.125.
        const bool same = want >= Quiet && got > 0.8 * want && got < 1.25 * want
                          && Correlation(recording, heard.onset + f, clip, f, frame) > 0.9;
        if (!bothQuiet && !same)
            break;
    }
    // Counts the unbroken run from the start; sound that resumes after a gap adds nothing. A last
    // piece shorter than a frame is not compared, so a 1005 ms clip reaches at most 1000.
    heard.heardMs = int(f * 1000 / rate);
    return heard;
}

// Gives an empty clip for a file that cannot be read or is not 16-bit mono. Samples are scaled as
// in run(), so levels can be compared directly.
QVector<float> ReadMonoClip(const QString &path)
{
    const std::optional<WavClip> wav = ReadWav(path);
    if (!wav || wav->channels != 1 || wav->bits != 16)
        return {};
    QVector<float> out(wav->pcm.size() / 2);
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint16>(wav->pcm.constData() + 2 * i) / 32768.0f;
    return out;
}

// Gives one result per expected clip, in the same order. The clips must be listed in the order
// they were called, because searchFrom only moves forward.
QVector<ClipResult> MatchClips(const MonitorRecording &recording, const QVector<ExpectedClip> &expected,
                               const QString &dataFolder, int rate)
{
    QVector<ClipResult> results;
    qsizetype searchFrom = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const ExpectedClip &e = expected[i];
        ClipResult result;
        const qsizetype called = recording.sampleAt(e.calledNs);
        QVector<float> clip;
        for (const QString &file : e.files) {
            const QVector<float> candidate = ReadMonoClip(QDir(dataFolder).filePath(file));
            // Followed in whichever half of the recording holds the clip's own samples.
            Heard heard;
            for (const QVector<float> *half : {&recording.samples, &recording.shifted}) {
                if (half->isEmpty())
                    continue;
                // The search opens 10 ms before the call to allow for error in the time estimate,
                // so a latency can come out slightly negative.
                const Heard inHalf = FindClip(*half, candidate, rate, qMax(searchFrom, called - rate / 100),
                                              called + qsizetype(e.windowMs) * rate / 1000);
                if (inHalf.found && (!heard.found || inHalf.heardMs > heard.heardMs))
                    heard = inHalf;
            }
            // Where several files are possible, the one heard first is taken as the one played.
            if (heard.found && (!result.heard.found || heard.onset < result.heard.onset)) {
                result.heard = heard;
                result.file = file;
                clip = candidate;
            }
        }
        if (!result.heard.found) {
            result.file = e.files.join(QLatin1Char('|'));
            result.fault = QStringLiteral("not heard within %1 ms of its call").arg(e.windowMs);
            results.append(result);
            continue;
        }
        result.latencyMs = double(recording.nsOf(result.heard.onset) - e.calledNs) / 1e6;
        if (e.cutByNext && i + 1 < expected.size()) {
            // Heard from its start until the next sound took its place.
            const qsizetype next = recording.sampleAt(expected[i + 1].calledNs);
            // Up to 30 ms of missing end is allowed. A last clip has no successor to cut it, so it
            // must be heard whole even with cutByNext set.
            if (result.heard.onset + qsizetype(result.heard.heardMs) * rate / 1000 < next - rate * 3 / 100)
                result.fault = QStringLiteral("stopped before the next sound was asked for");
        } else if (!result.heard.whole()) {
            result.fault = QStringLiteral("not heard whole");
        }
        // Moving 20 ms past this onset keeps a repeat of the same clip from matching the same
        // sound again. A clip not heard leaves searchFrom where it was.
        searchFrom = result.heard.onset + rate / 50;
        results.append(result);
    }
    return results;
}

QString LatencySummary(QVector<double> latencies)
{
    if (latencies.isEmpty())
        return QStringLiteral("no clip heard");
    std::sort(latencies.begin(), latencies.end());
    // Nearest rank: for 10 values ceil(9.5) - 1 = 9, the largest. The median below is the upper
    // middle value when the count is even.
    const qsizetype p95 = qMin(latencies.size() - 1, qsizetype(std::ceil(latencies.size() * 0.95)) - 1);
    return QStringLiteral("median %1 ms, p95 %2 ms, max %3 ms over %4 clips")
        .arg(latencies[latencies.size() / 2], 0, 'f', 1)
        .arg(latencies[p95], 0, 'f', 1)
        .arg(latencies.last(), 0, 'f', 1)
        .arg(latencies.size());
}
