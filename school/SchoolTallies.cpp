/*
 * Merges the pupil's sets from the server with those still waiting in the outbox, sorts them by
 * time and counts the valid ones into one record. The server's rows are taken as this pupil's
 * already; only the outbox is filtered.
 */
#include "school/SchoolTallies.h"

#include "core/Tallies.h"

#include <QSet>
#include <algorithm>

PlayerRecord SchoolTallies(int pupil, const QList<ServerSetRow> &server, const QList<SchoolSet> &outbox)
{
    struct Done {
        QDateTime stamp;
        QString uuid;
        HistoryRecord record;
    };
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
    // The uuid settles equal stamps, so the result does not depend on the order the rows came in.
    std::stable_sort(sets.begin(), sets.end(), [](const Done &a, const Done &b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.uuid < b.uuid;
    });
    PlayerRecord player;
    for (const Done &done : sets)
        if (IsValidHistory(done.record))
            CountRecord(player, done.record);
    return player;
}
