/*
 * Reads and changes the pupils of a teacher's classes, one at a time or from a CSV list. Adding
 * and renaming check the name and reading before anything is sent. Each single change ends in
 * RETURNING id, and OnePupilChanged turns the number of rows that come back into done or refused.
 * The import instead sorts its lines into refused, added and already present, and runs its inserts
 * in one transaction.
 */
#include "school/TeacherRoster.h"

#include "school/ClassView.h"

#include <QHash>
#include <algorithm>

namespace {

// No reading is stored as NULL, not as an empty text: the pupil lists sort by coalesce(reading,
// name), and an empty text would keep the name from being used.
PgValue ReadingValue(const QString &reading)
{
    return reading.isEmpty() ? PgValue::Null() : PgValue(reading);
}

// The name is checked first, so when both are bad the teacher sees the name's refusal.
QString NameOrReadingRefusal(const QString &name, const QString &reading)
{
    const QString why = NameRefusal(name);
    return why.isEmpty() ? ReadingRefusal(reading) : why;
}

// An UPDATE … RETURNING of one pupil: done, refused, or no such pupil of the teacher's.
TeacherEdit OnePupilChanged(const PgResult &result)
{
    if (!result.ok())
        return TeacherEdit{false, TeacherEditText(result)};
    // An UPDATE that matches no row is still a success to the server, so the row count is what
    // shows that no pupil was changed.
    if (result.rows() != 1)
        return TeacherEdit{false, QStringLiteral("その子は 先生のクラスに いません。")};
    return TeacherEdit{true, {}};
}

}  // namespace

std::optional<QList<RosterPupil>> ReadClassPupils(PgConnection &conn, int classId, QString *error)
{
    const PgResult result = conn.exec("SELECT id, class_id, name, coalesce(reading, ''), active FROM morepo1.pupils "
                                      "WHERE class_id = $1 ORDER BY coalesce(reading, name), name, id",
                                      {classId});
    if (!result.ok()) {
        if (error)
            *error = result.error();
        return std::nullopt;
    }
    QList<RosterPupil> pupils;
    for (int r = 0; r < result.rows(); ++r)
        pupils.append(RosterPupil{result.number(r, 0), result.number(r, 1), result.text(r, 2), result.text(r, 3),
                                  result.flag(r, 4)});
    return pupils;
}

// newId is written only on success; after a refusal it keeps the caller's value.
TeacherEdit AddPupil(PgConnection &conn, int classId, const QString &name, const QString &reading, int *newId)
{
    if (const QString why = NameOrReadingRefusal(name, reading); !why.isEmpty())
        return TeacherEdit{false, why};
    const PgResult result = conn.exec(
        "INSERT INTO morepo1.pupils (class_id, name, reading) VALUES ($1, $2, $3) RETURNING id",
        {classId, name, ReadingValue(reading)});
    const TeacherEdit edit = OnePupilChanged(result);
    if (edit.ok && newId)
        *newId = result.number(0, 0);
    return edit;
}

// Both columns are written every time, so an empty reading clears the one stored before.
TeacherEdit RenamePupil(PgConnection &conn, int pupil, const QString &name, const QString &reading)
{
    if (const QString why = NameOrReadingRefusal(name, reading); !why.isEmpty())
        return TeacherEdit{false, why};
    return OnePupilChanged(conn.exec("UPDATE morepo1.pupils SET name = $2, reading = $3 WHERE id = $1 RETURNING id",
                                     {pupil, name, ReadingValue(reading)}));
}

TeacherEdit MovePupil(PgConnection &conn, int pupil, int toClass)
{
    return OnePupilChanged(
        conn.exec("UPDATE morepo1.pupils SET class_id = $2 WHERE id = $1 RETURNING id", {pupil, toClass}));
}

TeacherEdit SetPupilActive(PgConnection &conn, int pupil, bool active)
{
    return OnePupilChanged(
        conn.exec("UPDATE morepo1.pupils SET active = $2 WHERE id = $1 RETURNING id", {pupil, active}));
}

ClassListImport ImportClassList(PgConnection &conn, const QByteArray &csv)
{
    ClassListImport outcome;
    const RosterFile file = ReadRosterCsv(csv);
    // Starts with the lines the CSV reader refused; lines naming an unknown class are added below.
    // These refusals don't stop the other lines or make ok false.
    outcome.refused = file.refused;
    QString error;
    const std::optional<QList<TeacherClass>> classes = ReadTeacherClasses(conn, &error);
    if (!classes) {
        outcome.error = error;
        return outcome;
    }
    QHash<QString, int> own;
    for (const TeacherClass &c : *classes)
        own.insert(c.name, c.id);
    for (const RosterLine &line : file.lines)
        if (!own.contains(line.className))
            outcome.refused.append(
                RosterRefusal{line.line, QStringLiteral("「%1」は 先生のクラスではありません").arg(line.className)});
    std::sort(outcome.refused.begin(), outcome.refused.end(),
              [](const RosterRefusal &a, const RosterRefusal &b) { return a.line < b.line; });
    PgResult failure;
    // The good lines go in together, or none of them; the refused are named beside.
    outcome.ok = InTransaction(conn, &failure, [&] {
        for (const RosterLine &line : file.lines) {
            // Already named in the refused list above; without this skip, own.value would give
            // class id 0.
            if (!own.contains(line.className))
                continue;
            // A name already in the class returns no row and counts as present, and so does a name
            // repeated within the file. The pupil's stored reading is not changed by this.
            const PgResult step = conn.exec(
                "INSERT INTO morepo1.pupils (class_id, name, reading) VALUES ($1, $2, $3) "
                "ON CONFLICT (class_id, name) DO NOTHING RETURNING id",
                {own.value(line.className), line.name, ReadingValue(line.reading)});
            // The sentence names the line that failed, and returning false ends the import there.
            if (!step.ok()) {
                failure = step;
                outcome.error = QStringLiteral("%1行目: %2").arg(line.line).arg(TeacherEditText(step));
                return false;
            }
            (step.rows() == 1 ? outcome.pupilsAdded : outcome.pupilsPresent) += 1;
        }
        return true;
    });
    if (!outcome.ok) {
        // An error is already set when an insert failed. Otherwise the transaction itself failed,
        // and its result gives the sentence.
        if (outcome.error.isEmpty())
            outcome.error = TeacherEditText(failure);
        // The counts may have grown before the failure, but none of those lines was kept.
        outcome.pupilsAdded = outcome.pupilsPresent = 0;
    }
    return outcome;
}
