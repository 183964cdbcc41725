/*
 * Fills the database with a school year of sets and then times the teacher's reads against it.
 * FillYear adds the classes still wanting through MakeClass, runs FillClass once for each class
 * inside the server, and vacuums before anything is timed. TimeViews takes two connections: the
 * owner's for ids and totals, the teacher's for the reads that are measured. Progress goes to
 * stdout and is flushed, so it shows during the long steps.
 */
#include "bench/school/Year.h"

#include "bench/runner/Stats.h"
#include "bench/school/Interrupt.h"
#include "school/ChildView.h"
#include "school/ClassView.h"

#include <QElapsedTimer>
#include <QLocale>
#include <cstdio>

namespace {

// Used both to make classes and to work out FillYear's printed totals, which multiply by it
// instead of counting rows.
const int PupilsOfClass = 40;

// n = 3 gives 1ねん3くみ.
QString ClassName(int n)
{
    return QStringLiteral("1ねん%1くみ").arg(n);
}

// From nanoseconds, so a read of 0.4 ms does not become 0.
double Ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The English locale is fixed, so 1234567 prints as 1,234,567 whatever the machine's own settings.
QString Thousands(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

// A set's problems follow its score: the first `correct` right, the rest wrong.
const char FillClass[] = R"sql(
WITH made AS (
    INSERT INTO morepo1.sets (uuid, pupil_id, kind, mode, answered, correct, seconds, passed,
                              pc_stamp, server_time, pc_name)
    SELECT gen_random_uuid(), p.id, 1 + (k / 8) % 25, CASE WHEN k % 4 = 3 THEN 'test' ELSE 'practice' END,
           10, c.correct, 60 + k % 240, c.correct >= 6, t.stamp, t.stamp + interval '1 second', 'year-pc'
    FROM morepo1.pupils p
    CROSS JOIN generate_series(0, $2::integer - 1) AS k
    -- (k in it, so it is drawn for each set, not once)
    CROSS JOIN LATERAL (SELECT 4 + floor(random() * 7)::integer + 0 * k AS correct) c
    CROSS JOIN LATERAL (SELECT date_trunc('day', now()) - interval '1 day' * (1 + k / $3::integer)
                               + interval '8 hours' + (k % $3::integer) * interval '4 minutes' AS stamp) t
    WHERE p.class_id = $1::integer
    RETURNING uuid, pupil_id, correct
)
INSERT INTO morepo1.set_problems (set_uuid, pupil_id, number, question, right_answer, given_answer, is_right)
SELECT m.uuid, m.pupil_id, n, (n + 2) || ' + ' || n, (2 * n + 2)::text,
       CASE WHEN n <= m.correct THEN (2 * n + 2)::text ELSE (2 * n + 1)::text END, n <= m.correct
FROM made m CROSS JOIN generate_series(1, 10) AS n
)sql";

struct Timed {
    QList<double> ms;
    qsizetype rows = 0;
};

// The worst is the percentile at 1.0, and the last number is how many reads were timed.
void Print(const char *what, const Timed &t)
{
    std::printf("year: %s: median %.1f ms, worst %.1f ms of %lld\n", what, Median(t.ms),
                Percentile(t.ms, 1.0), qint64(t.ms.size()));
}

}  // namespace

// Returns the new class's id, or 0 with `error` set. `pupilIds` may be null; otherwise the ids are
// appended to what it already holds.
int MakeClass(PgConnection &owner, const QString &name, int pupils, QList<int> *pupilIds, QString *error)
{
    const PgResult made = owner.exec("INSERT INTO morepo1.classes (name) VALUES ($1) RETURNING id", {name});
    if (!made.ok()) {
        *error = made.error();
        return 0;
    }
    const int id = made.number(0, 0);
    const PgResult settings = owner.exec("INSERT INTO morepo1.class_settings (class_id) VALUES ($1)", {id});
    // Padding makes the names sort by number, せいと02 before せいと10. lpad also cuts longer text to
    // two characters, so names stay distinct up to 99 pupils.
    const PgResult names = owner.exec(
        "INSERT INTO morepo1.pupils (class_id, name) SELECT $1, 'せいと' || lpad(n::text, 2, '0') "
        "FROM generate_series(1, $2::integer) AS n RETURNING id",
        {id, pupils});
    if (!settings.ok() || !names.ok()) {
        *error = settings.ok() ? names.error() : settings.error();
        return 0;
    }
    if (pupilIds)
        for (int r = 0; r < names.rows(); ++r)
            pupilIds->append(names.number(r, 0));
    return id;
}

// Only the missing classes are made, but every class on the server is filled, those that were
// there before included. A second call therefore adds another `setsPerPupil` sets to each pupil.
bool FillYear(PgConnection &owner, int classes, int setsPerPupil, QString *error)
{
    const PgResult have = owner.exec("SELECT count(*) FROM morepo1.classes");
    // Numbering goes on from the count: with 1 class present and 18 wanted, numbers 2 to 18 are
    // made.
    for (int n = have.number(0, 0) + 1; n <= classes; ++n)
        if (!MakeClass(owner, ClassName(n), PupilsOfClass, nullptr, error))
            return false;
    const PgResult ids = owner.exec("SELECT id FROM morepo1.classes ORDER BY id");
    // About 200 school days: so many sets a day.
    const int perDay = std::max(1, (setsPerPupil + 199) / 200);
    // The first factor is widened to 64 bits before the multiplication, so the products are not
    // worked out in int.
    std::printf("year: filling %d classes of %d pupils, %s sets each (%s sets, %s problems), in the server\n",
                ids.rows(), PupilsOfClass, qPrintable(Thousands(setsPerPupil)),
                qPrintable(Thousands(qint64(ids.rows()) * PupilsOfClass * setsPerPupil)),
                qPrintable(Thousands(qint64(ids.rows()) * PupilsOfClass * setsPerPupil * 10)));
    std::fflush(stdout);
    QElapsedTimer took;
    took.start();
    for (int r = 0; r < ids.rows(); ++r) {
        // Looked at between classes only; a fill already running goes on to its end first.
        if (Interrupted()) {
            *error = QStringLiteral("interrupted after %1 classes; the server is stopped").arg(r);
            return false;
        }
        // One statement writes a class's sets and their problems, so a class is filled whole or
        // not at all. perDay is rounded up: 1000 sets a pupil make 5 a day, 1001 make 6. With 5 a
        // day, set k = 12 falls 1 + 12 / 5 = 3 days before today, at 8:00 plus (12 % 5) * 4
        // minutes, which is 8:08.
        const PgResult filled = owner.exec(FillClass, {ids.number(r, 0), setsPerPupil, perDay});
        if (!filled.ok()) {
            *error = filled.error();
            return false;
        }
        const qint64 sets = qint64(r + 1) * PupilsOfClass * setsPerPupil;
        std::printf("year: class %d of %d filled: %s sets so far, %.0f s, %.0f sets/s\n", r + 1, ids.rows(),
                    qPrintable(Thousands(sets)), Ms(took) / 1000, double(sets) / (Ms(took) / 1000));
        std::fflush(stdout);
    }
    std::printf("year: filled in %.0f s\n", Ms(took) / 1000);
    // A timer of its own, so the fill and the vacuum are reported apart.
    QElapsedTimer vacuum;
    vacuum.start();
    // What autovacuum would have done over the year: statistics and the visibility map.
    // (VACUUM runs in no transaction block: the simple protocol, which gives it none.)
    for (const char *table : {"VACUUM ANALYZE morepo1.sets", "VACUUM ANALYZE morepo1.set_problems",
                              "VACUUM ANALYZE morepo1.pupils"}) {
        const PgResult done = owner.run(table);
        if (!done.ok()) {
            *error = done.error();
            return false;
        }
    }
    const PgResult size = owner.exec("SELECT pg_size_pretty(pg_database_size(current_database()))");
    std::printf("year: VACUUM ANALYZE %.0f s; the database holds %s\n", Ms(vacuum) / 1000, qPrintable(size.text(0, 0)));
    std::fflush(stdout);
    return true;
}

// Only prints: a failed class view, or a failed read in the first round of children, is reported
// and ends the timing without a summary.
void TimeViews(PgConnection &teacher, PgConnection &owner, int classId)
{
    const PgResult pupils = owner.exec("SELECT id FROM morepo1.pupils WHERE class_id = $1 ORDER BY id", {classId});
    const PgResult sets = owner.exec("SELECT count(*) FROM morepo1.sets");
    const PgResult problems = owner.exec("SELECT count(*) FROM morepo1.set_problems");
    std::printf("year: %s sets and %s problems on the server; the views read as the class's teacher "
                "(row-level security), over TLS\n",
                qPrintable(Thousands(sets.text(0, 0).toLongLong())), qPrintable(Thousands(problems.text(0, 0).toLongLong())));
    const int runs = 9;
    Timed classView, child, childAgain;
    QString error;
    qsizetype classRows = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const auto rows = ReadClassView(teacher, classId, &error);
        if (!rows) {
            std::printf("year: the class view failed: %s\n", qPrintable(error));
            return;
        }
        // The first read counts like the others, so a slow start shows in the worst value while
        // the median hardly moves.
        classView.ms.append(Ms(t));
        classRows = rows->size();
    }
    qsizetype chartSets = 0, wrong = 0;
    // Goes backwards from the last pupil, each read a different child: of 40 pupils, indexes 39
    // down to 31. The pupil at index 0, whom the repeated reads below use, is reached here only in
    // a class of nine or fewer.
    for (int i = 0; i < std::min(runs, pupils.rows()); ++i) {
        QElapsedTimer t;
        t.start();
        const std::optional<ChildView> view = ReadChildView(teacher, pupils.number(pupils.rows() - 1 - i, 0), 500, &error);
        if (!view) {
            std::printf("year: the child's view failed: %s\n", qPrintable(error));
            return;
        }
        child.ms.append(Ms(t));
        // Overwritten each time, so the summary gives the numbers of the last child read, not a
        // sum.
        chartSets = view->sets.size();
        wrong = view->wrong.size();
    }
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        ReadChildView(teacher, pupils.number(0, 0));
        childAgain.ms.append(Ms(t));
    }
    std::printf("year: the class view holds %lld pupils; a child's view %lld sets for the chart and %lld wrong answers\n",
                qint64(classRows), qint64(chartSets), qint64(wrong));
    Print("class view (first read after the fill, then again)", classView);
    Print("child's view, each of several children the first time", child);
    Print("child's view, the same child again", childAgain);
    std::fflush(stdout);
}
