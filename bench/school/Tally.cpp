/*
 * Joins three sources into one LoadTally: the PCs' logs, the rows on the server and the view's
 * log. The uuid ties a made set to its row and its stored time; the pupil ties commits to the
 * view's reads. Latencies are differences of wall clock microseconds from different processes,
 * which holds only while they share one clock.
 */
#include "bench/school/Tally.h"

#include "bench/runner/Stats.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// `read` tells a file that could not be opened from an empty one, as both give an empty list.
// Dropping empty entries removes the one after the last newline.
QList<QByteArray> Lines(const QString &path, bool *read)
{
    QFile file(path);
    *read = file.open(QIODevice::ReadOnly);
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

struct Read {
    int64_t at;
    int count;
};

}  // namespace

LoadTally CountLoad(PgConnection &server, const QStringList &pcLogs, const QString &viewLog)
{
    LoadTally t;
    QHash<QString, int64_t> appended, storedAt;
    for (const QString &path : pcLogs) {
        bool read = false;
        const QList<QByteArray> lines = Lines(path, &read);
        if (!read) {
            ++t.missingLogs;
            continue;
        }
        for (const QByteArray &line : lines) {
            const QList<QByteArray> f = line.split(' ');
            if (f[0] == "made" && f.size() == 4)
                appended.insert(QString::fromLatin1(f[2]), f[3].toLongLong());
            else if (f[0] == "stored" && f.size() == 3)
                storedAt.insert(QString::fromLatin1(f[1]), f[2].toLongLong());
            else if (f[0] == "failed" && f.size() == 2)
                t.appendFailures += f[1].toInt();
            else if (f[0] == "left" && f.size() == 2)
                t.leftInOutboxes += f[1].toInt();
        }
    }
    t.made = appended.size();

    // Every set the PCs stored, with its commit's time on the server's clock.
    const PgResult rows = server.exec(R"sql(
SELECT s.uuid, s.pupil_id,
       (extract(epoch FROM pg_catalog.pg_xact_commit_timestamp(s.xmin)) * 1000000)::bigint,
       (SELECT count(*) FROM morepo1.set_problems p WHERE p.set_uuid = s.uuid),
       (SELECT split_part(p.question, ' ', 1) FROM morepo1.set_problems p
        WHERE p.set_uuid = s.uuid AND p.number = 1)
FROM morepo1.sets s WHERE s.pc_name LIKE 'bench-pc%'
)sql");
    QHash<QString, int> byUuid;
    QHash<QString, int> byKey;
    QHash<int, QList<int64_t>> commitsOfPupil;
    for (int r = 0; r < rows.rows(); ++r) {
        const QString uuid = rows.text(r, 0);
        ++byUuid[uuid];
        ++byKey[rows.text(r, 4)];
        if (rows.number(r, 3) != 10)
            ++t.notWhole;
        if (!appended.contains(uuid))
            ++t.unknown;
        commitsOfPupil[rows.number(r, 1)].append(rows.text(r, 2).toLongLong());
    }
    t.stored = rows.rows();
    // Each value counts the rows under one key, so only the extra ones add up: three rows with the
    // same key add 2.
    for (int n : std::as_const(byUuid))
        t.twiceByUuid += n - 1;
    for (int n : std::as_const(byKey))
        t.twiceByKey += n - 1;

    QList<double> store;
    // Made at 1000000 and stored at 1045000 gives 45 ms. Sets without a stored line stay out of
    // the percentiles and are counted in noStoreSeen instead.
    for (auto it = appended.cbegin(); it != appended.cend(); ++it) {
        if (!byUuid.contains(it.key()))
            ++t.lost;
        if (storedAt.contains(it.key()))
            store.append(double(storedAt.value(it.key()) - it.value()) / 1000.0);
        else
            ++t.noStoreSeen;
    }
    t.storeP50 = Percentile(store, 0.5);
    t.storeP95 = Percentile(store, 0.95);
    t.storeMax = Percentile(store, 1.0);

    // The k-th set of a pupil to commit is in the view from the first read
    // that counts k sets today.
    bool read = false;
    QHash<int, QList<Read>> readsOfPupil;
    for (const QByteArray &line : Lines(viewLog, &read)) {
        const QList<QByteArray> f = line.split(' ');
        if (f[0] == "read" && f.size() == 4)
            readsOfPupil[f[2].toInt()].append(Read{f[1].toLongLong(), f[3].toInt()});
        else if (f[0] == "down")
            ++t.viewDowns;
    }
    QList<double> view;
    for (auto it = commitsOfPupil.begin(); it != commitsOfPupil.end(); ++it) {
        QList<int64_t> &commits = it.value();
        // The query has no ORDER BY, and k below must mean the order of commits.
        std::sort(commits.begin(), commits.end());
        const QList<Read> reads = readsOfPupil.value(it.key());
        qsizetype next = 0;
        for (qsizetype k = 0; k < commits.size(); ++k) {
            // `next` never goes back, since a later commit needs a higher count. One read can
            // serve several commits: if the first read counts 2, it is the match for both k = 0
            // and k = 1.
            while (next < reads.size() && reads[next].count < k + 1)
                ++next;
            if (next == reads.size()) {
                // No read reached k + 1, so none reaches the higher counts either: with 5 commits
                // and reads that end at 3, k is 3 and 2 are missed.
                t.viewMissed += commits.size() - k;
                break;
            }
            view.append(double(reads[next].at - commits[k]) / 1000.0);
        }
    }
    t.viewP50 = Percentile(view, 0.5);
    t.viewP95 = Percentile(view, 0.95);
    t.viewMax = Percentile(view, 1.0);
    return t;
}
