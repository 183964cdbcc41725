#include "school/ChildView.h"

#include "school/ServerHistory.h"

std::optional<ChildView> ReadChildView(PgConnection &conn, int pupil, int wrongLimit, QString *error)
{
    // The stamp in the server's time zone, as the history file holds the PC's local time.
    const PgResult sets = conn.exec(
        "SELECT " MOREPO_HISTORY_COLUMNS " FROM morepo1.sets s WHERE s.pupil_id = $1 ORDER BY s.pc_stamp, s.uuid",
        {pupil});
    // The pupil named on both sides, so the sets are read by their pupil's index too.
    const PgResult wrong = conn.exec(
        "SELECT (extract(epoch FROM s.pc_stamp) * 1000)::bigint, s.kind, s.mode, p.number, p.question, "
        "p.given_answer, p.right_answer "
        "FROM morepo1.set_problems p JOIN morepo1.sets s ON s.uuid = p.set_uuid "
        "WHERE p.pupil_id = $1 AND s.pupil_id = $1 AND NOT p.is_right "
        "ORDER BY s.pc_stamp DESC, s.uuid DESC, p.number LIMIT $2",
        {pupil, qMax(0, wrongLimit)});
    if (!sets.ok() || !wrong.ok()) {
        if (error)
            *error = sets.ok() ? wrong.error() : sets.error();
        return std::nullopt;
    }
    ChildView view;
    view.sets.reserve(sets.rows());
    for (int r = 0; r < sets.rows(); ++r)
        view.sets.append(HistoryOfRow(sets, r, 0));
    for (int r = 0; r < wrong.rows(); ++r)
        view.wrong.append(WrongProblem{QDateTime::fromMSecsSinceEpoch(wrong.text(r, 0).toLongLong()),
                                       wrong.number(r, 1), ModeOfText(wrong.text(r, 2)), wrong.number(r, 3),
                                       wrong.text(r, 4), wrong.text(r, 5), wrong.text(r, 6)});
    return view;
}
