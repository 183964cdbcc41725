/*
 * Counts a pupil's finished sets into a PlayerRecord and keeps the last known counts in a JSON
 * file. The free functions turn server rows and outbox sets into one list, which CountInOrder
 * sorts and counts. KeptTallies loads its file once when made, then answers from memory and
 * rewrites the whole file after a change, with one mutex around the map and the writing.
 */
#include "school/SchoolTallies.h"

#include "core/DataFiles.h"
#include "core/Tallies.h"
#include "core/WholeFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>

namespace {

struct Done {
    QDateTime stamp;
    QString uuid;
    HistoryRecord record;
};

// Sets with the same stamp are ordered by uuid, so the result does not depend on the order in
// which they were passed in. Invalid records are skipped.
PlayerRecord CountInOrder(PlayerRecord player, QList<Done> sets)
{
    std::stable_sort(sets.begin(), sets.end(), [](const Done &a, const Done &b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.uuid < b.uuid;
    });
    for (const Done &done : sets)
        if (IsValidHistory(done.record))
            CountRecord(player, done.record);
    return player;
}

const char *const TallyKeys[] = {"laps", "position", "practiceTaken", "practicePassed", "testsTaken", "testsPassed"};

// Points into p, in the same order as TallyKeys: the two lists are paired by index, and p must
// outlive the pointers.
std::array<qint16 *, 6> Fields(PlayerRecord &p)
{
    return {&p.Laps, &p.Position, &p.PracticeTaken, &p.PracticePassed, &p.TestsTaken, &p.TestsPassed};
}

}  // namespace

PlayerRecord SchoolTallies(int pupil, const QList<ServerSetRow> &server, const QList<SchoolSet> &outbox)
{
    QList<Done> sets;
    QSet<QString> seen;
    for (const ServerSetRow &row : server) {
        HistoryRecord h;
        h.Mode = row.mode;
        h.Kind = qint16(row.kind);
        h.Passed = row.passed;
        sets.append(Done{row.stamp, row.uuid, h});
        seen.insert(row.uuid);
    }
    // A set sent whose removal from the outbox was cut off is on the server already.
    for (const SchoolSet &set : outbox)
        if (set.pupil == pupil && !seen.contains(set.uuid))
            sets.append(Done{set.stamp, set.uuid, AsHistory(set)});
    return CountInOrder(PlayerRecord{}, sets);
}

// There is no server list to compare with here, so a set already counted in base would be counted
// twice.
PlayerRecord SchoolTalliesOnTop(PlayerRecord base, int pupil, const QList<SchoolSet> &outbox)
{
    QList<Done> sets;
    for (const SchoolSet &set : outbox)
        if (set.pupil == pupil)
            sets.append(Done{set.stamp, set.uuid, AsHistory(set)});
    return CountInOrder(std::move(base), sets);
}

KeptTallies::KeptTallies(QString path) : path_(std::move(path))
{
    QByteArray bytes;
    if (ReadWholeFile(path_, &bytes) != FileRead::Read)
        return;
    for (const QJsonValue &value : QJsonDocument::fromJson(bytes).object().value(QStringLiteral("pupils")).toArray()) {
        const QJsonObject o = value.toObject();
        PlayerRecord p;
        const std::array<qint16 *, 6> fields = Fields(p);
        // Bounded before the cast: 40000 becomes 32767, where a bare cast to qint16 would give
        // -25536.
        for (std::size_t i = 0; i < fields.size(); ++i)
            *fields[i] = qint16(qBound(0, o.value(QLatin1String(TallyKeys[i])).toInt(), 32767));
        // Keeps Position a valid index below KindCount, whatever the file says.
        p.Position = qint16(qMin<int>(p.Position, KindCount - 1));
        if (const int id = o.value(QStringLiteral("id")).toInt(); id > 0)
            pupils_.insert(id, p);
    }
}

std::optional<PlayerRecord> KeptTallies::of(int pupil) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = pupils_.constFind(pupil);
    return found == pupils_.constEnd() ? std::nullopt : std::optional<PlayerRecord>(*found);
}

void KeptTallies::put(int pupil, const PlayerRecord &tallies)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // value() gives a default record for an unknown pupil, so contains() is needed for a pupil
    // with untouched tallies to be stored the first time.
    if (pupils_.value(pupil) == tallies && pupils_.contains(pupil))
        return;
    pupils_.insert(pupil, tallies);
    save();
}

void KeptTallies::count(int pupil, const HistoryRecord &record)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = pupils_.find(pupil);
    // A pupil with no kept count is left out, since starting from zero would pass one set off as
    // the whole count.
    if (found == pupils_.end() || !IsValidHistory(record))
        return;
    CountRecord(*found, record);
    save();
}

// Call it with mutex_ held. It takes no lock itself, as std::mutex can't be locked twice by one
// thread.
void KeptTallies::save() const
{
    QJsonArray pupils;
    for (auto it = pupils_.constBegin(); it != pupils_.constEnd(); ++it) {
        PlayerRecord p = it.value();
        QJsonObject o{{QStringLiteral("id"), it.key()}};
        const std::array<qint16 *, 6> fields = Fields(p);
        for (std::size_t i = 0; i < fields.size(); ++i)
            o.insert(QLatin1String(TallyKeys[i]), *fields[i]);
        pupils.append(o);
    }
    // A copy that could not be written only makes the next offline start less sure.
    WriteWholeFile(path_, QJsonDocument(QJsonObject{{QStringLiteral("pupils"), pupils}}).toJson(QJsonDocument::Compact));
}
