#pragma once
// Hearing what the program played: a recording of a sound server's monitor
// (parec, on a thread of its own) and the search for a clip in it.
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <thread>

// Nanoseconds on the monotonic clock, the clock every process shares.
qint64 MonotonicNs();

class MonitorRecording {
public:
    ~MonitorRecording() { stop(); }
    // Starts recording the source (mono, 16 bits, at the rate) and returns
    // once the first samples came; false when none came. A source that runs
    // at twice the rate (a desktop's 44.1 kHz for clips of 22.05 kHz) is
    // recorded at its own rate and kept as two recordings at the rate, half a
    // sample apart: the clips' own samples are in one of them, where the
    // server's resampler would take whichever half it lands on, and a sound
    // rich in high tones no longer looks like the clip.
    bool start(const QString &source, int rate);
    void stop();

    QVector<float> samples;  // in [-1, 1)
    QVector<float> shifted;  // the same half a sample later; empty unless recorded at twice the rate
    // The monotonic time of a sample and back: each block is taken to have
    // been heard no later than it reached us, the earliest of the next second
    // setting the offset (a server whose sink stood idle leaves a gap in time).
    qint64 nsOf(qsizetype sample) const;
    qsizetype sampleAt(qint64 ns) const;

private:
    void run(QString source);

    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> started_{false};
    std::atomic<bool> failed_{false};
    qint64 offsetFrom(qsizetype block) const;

    struct Block {
        qsizetype end;   // samples received with it
        qint64 arrived;  // ns
    };
    QVector<Block> blocks_;
    int rate_ = 22050;
};

struct Heard {
    bool found = false;
    qsizetype onset = 0;   // the recording's sample where the clip's first sample is
    int heardMs = 0;       // how long the recording follows the clip from there
    int lengthMs = 0;      // the clip's own length
    int soundingMs = 0;    // up to the end of its last sound that is not near silence
    bool whole() const;    // heard to within 5 % of its length, or through its last sound
};

// Looks for the clip's start from sample `from` to `to` of the recording and
// follows it in 10 ms frames, each matching in shape and loudness.
Heard FindClip(const QVector<float> &recording, const QVector<float> &clip, int rate, qsizetype from, qsizetype to);

// A 16-bit mono clip as floats; empty when the file is not such a clip.
QVector<float> ReadMonoClip(const QString &path);

// A sound the program was asked to play, and what should be heard of it.
struct ExpectedClip {
    QStringList files;      // one of these (a mark is ○ or ×), names in the data folder
    qint64 calledNs = 0;    // when it was asked for (for a timer's sound: when it falls due)
    bool cutByNext = false; // the next sound is asked for before this one ends
    int windowMs = 300;     // how long after calledNs its start may come
};

struct ClipResult {
    QString file;           // the one heard
    Heard heard;
    double latencyMs = 0;   // from calledNs to its first sample heard
    QString fault;          // empty when heard as expected
};

// Finds the clips in order: each whole, or (cut by the next) heard from its
// start until the next one was asked for.
QVector<ClipResult> MatchClips(const MonitorRecording &recording, const QVector<ExpectedClip> &expected,
                               const QString &dataFolder, int rate);

// "median M ms, p95 P ms" of the latencies.
QString LatencySummary(QVector<double> latencies);
