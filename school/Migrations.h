#pragma once
// The school's schema grows by numbered SQL files compiled into the program
// (school/migrations/NNNN_*.sql); the server keeps the number it has reached in
// morepo1.schema_version.
#include "school/Pg.h"

#include <QString>

// The newest schema this program knows: its highest migration's number.
int KnownSchemaVersion();

struct SetupOutcome {
    bool ok = false;
    int from = 0, to = 0;  // the server's version before and after
    QString message;       // what was done, or why nothing was
};
// Creates the group roles when missing and applies every migration the server
// lacks, in one transaction, as the database owner. Running it again changes
// nothing; a server whose schema is newer than the program is refused.
SetupOutcome SetUpSchoolSchema(PgConnection &conn);

enum class SchemaState { Fitting, Missing, Older, Newer, Unreadable };
// What a PC finds on the server before it uses it.
SchemaState CheckSchema(PgConnection &conn, int *serverVersion = nullptr);
// The teacher's words for a schema a PC cannot use; empty for a fitting one.
QString SchemaStateText(SchemaState state, int serverVersion);
