/*
 * Runs the administrator's three school commands and hands their text and exit status back to
 * main, which prints both. Each command opens its own connection, makes one call on it and appends
 * one or more lines to `out` or `err`. Setup needs only a server that answers, while the roster
 * and teacher commands also need a fitting schema. Nothing here clears the two strings, so main
 * empties them before the call.
 */
#include "app/SchoolCommands.h"

#include "school/ClassTeachers.h"
#include "school/Migrations.h"
#include "school/RosterCsv.h"
#include "school/SchoolServer.h"

#include <QFile>

namespace {

bool Reach(SchoolConnection *school, QString *err)
{
    *school = ConnectToSchool();
    if (school->failure == ConnectFailure::None)
        return true;
    *err += QStringLiteral("morepo1: %1\n  (%2)\n").arg(ConnectFailureText(school->failure), school->detail);
    return false;
}

// Reached, and its schema the one this program knows.
bool ReachFitting(SchoolConnection *school, QString *err)
{
    // Reach has already written its reason to `err`, so a failed connection gives one message and
    // the schema is not asked about.
    if (!Reach(school, err))
        return false;
    int version = 0;
    if (const SchemaState state = CheckSchema(school->conn, &version); state != SchemaState::Fitting) {
        *err += QStringLiteral("morepo1: %1\n").arg(SchemaStateText(state, version));
        return false;
    }
    return true;
}

}  // namespace

int RunSchoolSetup(QString *out, QString *err)
{
    SchoolConnection school;
    // Reach and not ReachFitting: a schema that does not fit yet must not stop the command that
    // sets it up.
    if (!Reach(&school, err))
        return 1;
    const SetupOutcome outcome = SetUpSchoolSchema(school.conn);
    if (!outcome.ok) {
        *err += QStringLiteral("morepo1: --school-setup: %1\n").arg(outcome.message);
        return 1;
    }
    *out += QStringLiteral("morepo1: %1\n").arg(outcome.message);
    return 0;
}

int RunSchoolRoster(const QString &file, QString *out, QString *err)
{
    QFile csv(file);
    if (!csv.open(QIODevice::ReadOnly)) {
        *err += QStringLiteral("morepo1: cannot read %1: %2\n").arg(file, csv.errorString());
        // Status 1, because 2 is kept for a file that was read but holds refused lines.
        return 1;
    }
    const RosterFile roster = ReadRosterCsv(csv.readAll());
    if (!roster.refused.isEmpty()) {
        // Every refused line is reported, not just the first, so one run shows all there is to
        // correct. With 3 refusals `err` gets three "file:line: reason" lines and then the
        // summary, whose single arg() puts 3 in both its Japanese and its English half.
        for (const RosterRefusal &refusal : roster.refused)
            *err += QStringLiteral("%1:%2: %3\n").arg(file).arg(refusal.line).arg(refusal.reason);
        *err += QStringLiteral("morepo1: %1 行を受け付けられないため、このファイルからは何も加えていません / "
                               "%1 line(s) refused: nothing of this file was imported\n")
                    .arg(roster.refused.size());
        return 2;
    }
    // The connection is opened only after the whole file has been accepted, so a refused file is
    // reported even when the server is out of reach.
    SchoolConnection school;
    if (!ReachFitting(&school, err))
        return 1;
    const RosterImport imported = ImportRoster(school.conn, roster.lines);
    if (!imported.ok) {
        *err += QStringLiteral("morepo1: %1: %2 (nothing imported)\n").arg(file, imported.error);
        return 1;
    }
    *out += QStringLiteral("morepo1: classes added %1, names added %2, names already there %3\n")
                .arg(imported.classesAdded)
                .arg(imported.pupilsAdded)
                .arg(imported.pupilsPresent);
    return 0;
}

int RunSchoolTeacher(const QString &role, const QString &className, QString *out, QString *err)
{
    SchoolConnection school;
    if (!ReachFitting(&school, err))
        return 1;
    const TeacherEdit assigned = AssignTeacher(school.conn, role, className);
    if (!assigned.ok) {
        *err += QStringLiteral("morepo1: --school-teacher: %1\n").arg(assigned.error);
        return 1;
    }
    *out += QStringLiteral("morepo1: %1 keeps the class %2\n").arg(role, className);
    return 0;
}
