#include "school/ClassView.h"

#include "school/ServerHistory.h"

namespace {

// The island's place by CountRecord's rule, for the sets in the tallies'
// order (the PC's stamp, then the uuid): the kind of the last passed test,
// or the start after the last kind's, which completes a lap; each tally
// stops at 32,767. つまずき: the last two tests failed, of one kind, or three
// or more of ten wrong in each of the last two sets.
const char ClassViewSql[] = R"sql(
SELECT p.id, p.name, coalesce(p.reading, ''),
       (SELECT count(*) FROM morepo1.sets d
         WHERE d.pupil_id = p.id AND d.pc_stamp >= current_date::timestamptz
           AND d.pc_stamp < (current_date + 1)::timestamptz),
       coalesce(n.kind, 0), coalesce(n.mode, ''), coalesce(n.correct * 10, -1),
       coalesce((SELECT CASE WHEN t.kind = $2 THEN 0 ELSE t.kind END FROM morepo1.sets t
                  WHERE t.pupil_id = p.id AND t.mode = 'test' AND t.passed
                  ORDER BY t.pc_stamp DESC, t.uuid DESC LIMIT 1), 0),
       least((SELECT count(*) FROM morepo1.sets l
               WHERE l.pupil_id = p.id AND l.mode = 'test' AND l.passed AND l.kind = $2), 32767),
       coalesce(tests.failed_twice, false) OR coalesce(last.wrong_twice, false)
FROM morepo1.pupils p
LEFT JOIN LATERAL (SELECT s.kind, s.mode, s.correct FROM morepo1.sets s WHERE s.pupil_id = p.id
                   ORDER BY s.pc_stamp DESC, s.uuid DESC LIMIT 1) n ON true
LEFT JOIN LATERAL (SELECT count(*) = 2 AND bool_and(NOT t.passed) AND min(t.kind) = max(t.kind) AS failed_twice
                   FROM (SELECT s.kind, s.passed FROM morepo1.sets s WHERE s.pupil_id = p.id AND s.mode = 'test'
                         ORDER BY s.pc_stamp DESC, s.uuid DESC LIMIT 2) t) tests ON true
LEFT JOIN LATERAL (SELECT count(*) = 2 AND bool_and(10 - w.correct >= 3) AS wrong_twice
                   FROM (SELECT s.correct FROM morepo1.sets s WHERE s.pupil_id = p.id
                         ORDER BY s.pc_stamp DESC, s.uuid DESC LIMIT 2) w) last ON true
WHERE p.class_id = $1 AND p.active
ORDER BY coalesce(p.reading, p.name), p.name, p.id
)sql";

}  // namespace

std::optional<QList<TeacherClass>> ReadTeacherClasses(PgConnection &conn, QString *error)
{
    // The owner would see every class; a teacher sees only their own.
    const PgResult result = conn.exec(
        "SELECT c.id, c.name FROM morepo1.classes c "
        "WHERE c.id IN (SELECT class_id FROM morepo1.class_teachers WHERE teacher = current_user) ORDER BY c.name");
    if (!result.ok()) {
        if (error)
            *error = result.error();
        return std::nullopt;
    }
    QList<TeacherClass> classes;
    for (int r = 0; r < result.rows(); ++r)
        classes.append(TeacherClass{result.number(r, 0), result.text(r, 1)});
    return classes;
}

std::optional<QList<PupilOverview>> ReadClassView(PgConnection &conn, int classId, QString *error)
{
    const PgResult result = conn.exec(ClassViewSql, {classId, KindCount});
    if (!result.ok()) {
        if (error)
            *error = result.error();
        return std::nullopt;
    }
    QList<PupilOverview> pupils;
    for (int r = 0; r < result.rows(); ++r) {
        PupilOverview p;
        p.pupil = result.number(r, 0);
        p.name = result.text(r, 1);
        p.reading = result.text(r, 2);
        p.setsToday = result.number(r, 3);
        p.currentKind = result.number(r, 4);
        p.currentMode = ModeOfText(result.text(r, 5));
        p.lastScore = result.number(r, 6);
        p.position = result.number(r, 7);
        p.laps = result.number(r, 8);
        p.stuck = result.flag(r, 9);
        pupils.append(p);
    }
    return pupils;
}
