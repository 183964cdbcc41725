/*
 * Reads a class overview and one child's history straight from the sets tables over a connection
 * the caller owns. Both functions return nothing when a query fails and put the server's message
 * in the error text, if the caller gave one.
 */
#include "bench/school/ClassView.h"

// One row for each active pupil of the class. The lateral left join keeps a pupil without sets,
// who gets zeros and false. The score is correct × 10, so 7 right gives 70. Both つまずき tests demand
// a count of 2, so a single set never raises the flag: 6 and 7 right (4 and 3 wrong) do, 6 and 8
// do not.
std::optional<QList<ClassViewRow>> ReadClassView(PgConnection &conn, int classId, QString *error)
{
    // Today's sets, the last set, the place (the last passed test's kind, the
    // start after kind 25) and つまずき: the same kind failed as a test twice
    // in a row, or three or more wrong in each of the last two sets.
    const PgResult result = conn.exec(R"sql(
SELECT p.id, p.name,
       (SELECT count(*) FROM morepo1.sets s
        WHERE s.pupil_id = p.id AND s.pc_stamp >= date_trunc('day', now())),
       coalesce(last.kind, 0), coalesce(last.correct * 10, 0),
       coalesce((SELECT CASE WHEN s.kind = 25 THEN 0 ELSE s.kind END FROM morepo1.sets s
                 WHERE s.pupil_id = p.id AND s.mode = 'test' AND s.passed
                 ORDER BY s.pc_stamp DESC LIMIT 1), 0),
       coalesce((SELECT count(*) = 2 AND bool_and(NOT t.passed) AND min(t.kind) = max(t.kind)
                 FROM (SELECT s.kind, s.passed FROM morepo1.sets s
                       WHERE s.pupil_id = p.id AND s.mode = 'test'
                       ORDER BY s.pc_stamp DESC LIMIT 2) t), false)
       OR coalesce((SELECT count(*) = 2 AND bool_and(10 - t.correct >= 3)
                    FROM (SELECT s.correct FROM morepo1.sets s
                          WHERE s.pupil_id = p.id ORDER BY s.pc_stamp DESC LIMIT 2) t), false)
FROM morepo1.pupils p
LEFT JOIN LATERAL (SELECT s.kind, s.correct FROM morepo1.sets s
                   WHERE s.pupil_id = p.id ORDER BY s.pc_stamp DESC LIMIT 1) last ON true
WHERE p.class_id = $1 AND p.active
ORDER BY p.id
)sql",
                                      {classId});
    if (!result.ok()) {
        if (error)
            *error = result.error();
        return std::nullopt;
    }
    // A class without active pupils ends as an empty list, distinct from the failure above.
    QList<ClassViewRow> rows;
    // Columns are read by position, so the SELECT list and this line must change together.
    for (int r = 0; r < result.rows(); ++r)
        rows.append(ClassViewRow{result.number(r, 0), result.text(r, 1), result.number(r, 2), result.number(r, 3),
                                 result.number(r, 4), result.number(r, 5), result.flag(r, 6)});
    return rows;
}

// Fetches the full rows of both queries but returns only their counts. Sets with 2, 0 and 1 wrong
// answers give 3 and 3.
std::optional<ChildView> ReadChildView(PgConnection &conn, int pupil, QString *error)
{
    const PgResult sets = conn.exec("SELECT s.pc_stamp, s.kind, s.mode, s.correct, s.passed FROM morepo1.sets s "
                                    "WHERE s.pupil_id = $1 ORDER BY s.pc_stamp",
                                    {pupil});
    const PgResult wrong = conn.exec(
        "SELECT s.pc_stamp, s.kind, p.number, p.question, p.given_answer, p.right_answer "
        "FROM morepo1.sets s JOIN morepo1.set_problems p ON p.set_uuid = s.uuid "
        "WHERE s.pupil_id = $1 AND NOT p.is_right ORDER BY s.pc_stamp DESC, p.number",
        {pupil});
    if (!sets.ok() || !wrong.ok()) {
        if (error)
            *error = sets.ok() ? wrong.error() : sets.error();
        return std::nullopt;
    }
    return ChildView{sets.rows(), wrong.rows()};
}
