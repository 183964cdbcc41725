/*
 * Makes sets on a fixed timetable, appends each to the outbox on disk and leaves the sending to
 * SchoolLink, whose hook records when a set was stored. Made and stored times share a uuid, by
 * which CountLoad pairs them. The log is gathered in memory and written once, after the link has
 * stopped.
 */
#include "bench/school/PcProcess.h"

#include "bench/school/Clock.h"
#include "school/Outbox.h"
#include "school/SchoolLink.h"

#include <QFile>
#include <QHash>
#include <QUuid>
#include <mutex>
#include <random>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Every third set is a test, and the kind moves on every three sets: seq 0 to 2 give kind 1, 72 to
// 74 kind 25, 75 kind 1 again. Scores run from 4 to 10, and 6 passes.
SchoolSet MakeSet(int pc, int pupil, int seq, std::mt19937 &random)
{
    SchoolSet s;
    s.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s.pupil = pupil;
    s.kind = 1 + (seq / 3) % 25;
    s.mode = seq % 3 == 2 ? StudyMode::Test : StudyMode::Practice;
    s.answered = 10;
    s.correct = std::uniform_int_distribution<int>(4, 10)(random);
    s.seconds = std::uniform_int_distribution<int>(40, 300)(random);
    s.passed = s.correct * 10 >= 60;
    s.stamp = QDateTime::currentDateTime();
    s.pcName = QStringLiteral("bench-pc%1").arg(pc, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < 10; ++i) {
        const int a = (seq + i) % 9 + 1, b = (seq * 7 + i) % 9 + 1;
        const bool right = i < s.correct;
        QString question = QStringLiteral("%1 + %2").arg(a).arg(b);
        // The key stands before the first space, where CountLoad's split_part picks it up.
        if (i == 0)
            question = SetKey(pc, seq) + QLatin1Char(' ') + question;
        s.problems[std::size_t(i)] =
            SchoolProblem{question, QString::number(a + b), QString::number(right ? a + b : a + b - 1), right};
    }
    return s;
}

}  // namespace

// PC 3 and set 12 give pc03-000012.
QString SetKey(int pc, int seq)
{
    return QStringLiteral("pc%1-%2").arg(pc, 2, 10, QLatin1Char('0')).arg(seq, 6, 10, QLatin1Char('0'));
}

// Returns 0 when all was sent, 1 when the outbox did not empty in time, 3 when the log could not
// be written.
int RunPc(const PcOptions &o)
{
    Outbox outbox(o.folder + QStringLiteral("/SchoolOutbox.jsonl"));
    std::mutex mutex;
    QHash<QString, int64_t> stored;
    // Called once the server has taken a set and it is out of the outbox: the
    // store is over as the PC sees it.
    SchoolHooks hooks;
    hooks.onStored = [&](const SchoolSet &set) {
        const int64_t now = NowMicros();
        const std::lock_guard<std::mutex> lock(mutex);
        if (!stored.contains(set.uuid))
            stored.insert(set.uuid, now);
    };
    SchoolLink link(outbox, o.folder + QStringLiteral("/SchoolRoster.json"), hooks);
    link.start();

    // Children finish at their own moments: each PC its own phase in the 2 s.
    std::mt19937 random(unsigned(o.number) * 7919u + 17u);
    const int64_t period = 2000000;
    const int64_t phase = std::uniform_int_distribution<int64_t>(0, period - 1)(random);
    QByteArray log;
    int failed = 0;
    for (int seq = 0;; ++seq) {
        // Counted from the start, not from the previous set, so a delay does not add up: a PC that
        // is late makes its overdue sets without sleeping.
        const int64_t due = o.startMicros + phase + seq * period;
        if (due >= o.startMicros + o.runMicros)
            break;
        const int64_t wait = due - NowMicros();
        if (wait > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
        const SchoolSet set = MakeSet(o.number, o.pupil, seq, random);
        // Taken before the append, so the store's latency includes writing the outbox.
        const int64_t appended = NowMicros();
        if (!outbox.append(set)) {
            ++failed;
            continue;
        }
        link.wake();
        log += "made " + QByteArray::number(seq) + ' ' + set.uuid.toLatin1() + ' ' + QByteArray::number(appended) + '\n';
    }
    const bool sent = link.waitUntilSent(300s);
    // Stopped before `stored` and the outbox are read for the log.
    link.stop();
    const std::lock_guard<std::mutex> lock(mutex);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        log += "stored " + it.key().toLatin1() + ' ' + QByteArray::number(it.value()) + '\n';
    log += "failed " + QByteArray::number(failed) + '\n';
    log += "left " + QByteArray::number(outbox.sets().size()) + '\n';
    QFile file(o.log);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(log) != log.size())
        return 3;
    return sent ? 0 : 1;
}
