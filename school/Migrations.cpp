/*
 * Brings the school database's schema up to the newest version the program carries, and tells
 * whether a server's schema fits the program. The migrations are numbered SQL files in the
 * program's resources, and the highest number is the version the program knows. Setup runs the
 * outstanding ones in number order inside one transaction and records each in
 * morepo1.schema_version. The check only reads that table, compares it with the known version and
 * gives a state, for which there is a message in words.
 */
#include "school/Migrations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace {

const char MigrationsFolder[] = ":/school/migrations";

// The migrations by number, from the file names "NNNN_what.sql".
QMap<int, QString> Migrations()
{
    // The map keeps its keys sorted, which gives the order of running and makes the last key the
    // newest version. The number is the part before the first underscore, so 0002_what.sql is
    // version 2. Names without a number above zero are left out, and of two files with the same
    // number only the one read later stays.
    QMap<int, QString> files;
    const QDir folder(QString::fromLatin1(MigrationsFolder));
    for (const QString &name : folder.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        bool number = false;
        const int version = name.section(QLatin1Char('_'), 0, 0).toInt(&number);
        if (number && version > 0)
            files.insert(version, folder.filePath(name));
    }
    return files;
}

QByteArray ReadResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The group roles are the cluster's, shared by its databases: made once, kept.
const char EnsureRoles[] = R"sql(
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'morepo1_pc') THEN
        CREATE ROLE morepo1_pc NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'morepo1_teacher') THEN
        CREATE ROLE morepo1_teacher NOLOGIN;
    END IF;
END
$$;
)sql";

// The lock needs a surrounding transaction and lasts until it ends. A second setup waits here for
// the first, while plain reads of the table, as in CheckSchema, can go on.
const char VersionTable[] = R"sql(
CREATE SCHEMA IF NOT EXISTS morepo1;
CREATE TABLE IF NOT EXISTS morepo1.schema_version (
    version integer PRIMARY KEY,
    applied timestamptz NOT NULL DEFAULT now()
);
LOCK TABLE morepo1.schema_version IN EXCLUSIVE MODE;
)sql";

}  // namespace

// Zero means there are no migrations; the test is needed because lastKey may not be called on an
// empty map.
int KnownSchemaVersion()
{
    const QMap<int, QString> files = Migrations();
    return files.isEmpty() ? 0 : files.lastKey();
}

// Returns the outcome instead of throwing: ok tells success, from and to are the versions before
// and after, and message is filled either way.
SetupOutcome SetUpSchoolSchema(PgConnection &conn)
{
    SetupOutcome outcome;
    // The encoding is checked before the transaction, so a database that does not suit is left
    // untouched.
    const PgResult encoding = conn.exec("SELECT pg_catalog.pg_encoding_to_char(encoding) FROM pg_catalog.pg_database "
                                        "WHERE datname = pg_catalog.current_database()");
    if (!encoding.ok()) {
        outcome.message = encoding.error();
        return outcome;
    }
    if (encoding.text(0, 0) != QLatin1String("UTF8")) {
        outcome.message = QStringLiteral("the database's encoding is %1; names need UTF8 "
                                         "(createdb --encoding=UTF8 --template=template0)")
                              .arg(encoding.text(0, 0));
        return outcome;
    }
    // Carries the failed step's result out of the lambda, which itself can only return true or
    // false.
    PgResult failure;
    const bool done = InTransaction(conn, &failure, [&] {
        PgResult step = conn.run(EnsureRoles);
        if (!step.ok()) {
            failure = step;
            // 42501 is PostgreSQL's code for insufficient privilege. The message then tells the
            // administrator what to run, in place of the server's own error.
            if (step.sqlState() == QLatin1String("42501"))
                outcome.message = QStringLiteral(
                    "this role may not create roles. Let a superuser run once:\n"
                    "  CREATE ROLE morepo1_pc NOLOGIN; CREATE ROLE morepo1_teacher NOLOGIN;\n"
                    "then run --school-setup again");
            return false;
        }
        if (step = conn.run(VersionTable); !step.ok()) {
            failure = step;
            return false;
        }
        // Read only after the lock is held, so another setup cannot change the version in between.
        // On an empty table max gives null, which coalesce turns into 0.
        step = conn.exec("SELECT coalesce(max(version), 0) FROM morepo1.schema_version");
        if (!step.ok()) {
            failure = step;
            return false;
        }
        outcome.from = outcome.to = step.number(0, 0);
        if (outcome.from > KnownSchemaVersion()) {
            outcome.message = SchemaStateText(SchemaState::Newer, outcome.from);
            return false;
        }
        const QMap<int, QString> files = Migrations();
        // Starts at the first migration above the server's version: with 2 on the server and files
        // 1 to 4, it runs 3 and 4.
        for (auto it = files.upperBound(outcome.from); it != files.end(); ++it) {
            if (step = conn.run(ReadResource(it.value())); !step.ok()) {
                failure = step;
                outcome.message = QStringLiteral("%1: %2").arg(QFileInfo(it.value()).fileName(), step.error());
                return false;
            }
            // Recorded right after its migration and in the same transaction, so the table cannot
            // name a version whose changes were not kept.
            if (step = conn.exec("INSERT INTO morepo1.schema_version (version) VALUES ($1)", {it.key()}); !step.ok()) {
                failure = step;
                return false;
            }
            outcome.to = it.key();
        }
        return true;
    });
    if (!done) {
        // The loop may have moved `to` on before a later step failed, so it goes back to the
        // starting version.
        outcome.to = outcome.from;
        // A message set inside the transaction says more than the bare server error, so the error
        // is used only where there is none.
        if (outcome.message.isEmpty())
            outcome.message = failure.error();
        return outcome;
    }
    outcome.ok = true;
    outcome.message = outcome.from == outcome.to
                          ? QStringLiteral("the schema is up to date (version %1)").arg(outcome.to)
                          : QStringLiteral("the schema went from version %1 to %2").arg(outcome.from).arg(outcome.to);
    return outcome;
}

// Changes nothing on the server. serverVersion may be null, and it is written only when the
// version could be read, so callers should give it a starting value.
SchemaState CheckSchema(PgConnection &conn, int *serverVersion)
{
    const PgResult version = conn.exec("SELECT coalesce(max(version), 0) FROM morepo1.schema_version");
    if (!version.ok()) {
        // No schema or no table: nobody has set the server up for the program yet.
        const QString state = version.sqlState();
        // 3F000 is PostgreSQL's code for an unknown schema and 42P01 for an unknown table. Any
        // other error, such as a lost connection or a missing right, says nothing about the setup
        // and counts as unreadable.
        return state == QLatin1String("3F000") || state == QLatin1String("42P01") ? SchemaState::Missing
                                                                                  : SchemaState::Unreadable;
    }
    const int server = version.number(0, 0);
    if (serverVersion)
        *serverVersion = server;
    // A version table without rows reads as 0 and counts as not set up, the same as no table at
    // all.
    if (server == 0)
        return SchemaState::Missing;
    if (server > KnownSchemaVersion())
        return SchemaState::Newer;
    return server < KnownSchemaVersion() ? SchemaState::Older : SchemaState::Fitting;
}

// A fitting schema gives an empty text. The server version appears only in the texts for an older
// or a newer schema, so for the other states its value does not matter.
QString SchemaStateText(SchemaState state, int serverVersion)
{
    switch (state) {
    case SchemaState::Fitting:
        return {};
    case SchemaState::Missing:
        return QStringLiteral("学校のサーバーに もれぽ１の記録の場所がまだありません。管理者が morepo1 --school-setup "
                              "を実行してください。");
    case SchemaState::Older:
        return QStringLiteral("学校のサーバーの記録の形（版 %1）が古いままです。管理者が morepo1 --school-setup "
                              "を実行してください。")
            .arg(serverVersion);
    case SchemaState::Newer:
        return QStringLiteral("学校のサーバーの記録の形（版 %1）は、このもれぽ１（版 %2 まで）より新しいため使えません。"
                              "もれぽ１を新しくしてください。")
            .arg(serverVersion)
            .arg(KnownSchemaVersion());
    case SchemaState::Unreadable:
        return QStringLiteral("学校のサーバーの記録の形を読めませんでした。");
    }
    return {};
}
