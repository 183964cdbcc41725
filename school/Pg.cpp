/*
 * Wraps libpq calls so that a missing connection or result gives a plain failure value instead of
 * a null pointer. Open builds the connection, run and exec send SQL over it, and each answer comes
 * back as a PgResult. Copies of either object share one libpq handle, which the last copy frees.
 */
#include "school/Pg.h"

#include <libpq-fe.h>

PgResult::PgResult(pg_result *result) : result_(result, &PQclear) {}

bool PgResult::ok() const
{
    if (!result_)
        return false;
    const ExecStatusType status = PQresultStatus(result_.get());
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

int PgResult::rows() const
{
    return result_ ? PQntuples(result_.get()) : 0;
}

QString PgResult::text(int row, int column) const
{
    // An SQL NULL also comes back as empty text; isNull tells the two apart.
    if (!result_ || row >= rows() || column >= PQnfields(result_.get()))
        return {};
    return QString::fromUtf8(PQgetvalue(result_.get(), row, column), PQgetlength(result_.get(), row, column));
}

bool PgResult::isNull(int row, int column) const
{
    return !result_ || PQgetisnull(result_.get(), row, column);
}

QString PgResult::sqlState() const
{
    if (!result_)
        return {};
    // A failure that libpq itself reports, such as a lost connection, typically carries no code,
    // so callers must expect an empty one.
    const char *state = PQresultErrorField(result_.get(), PG_DIAG_SQLSTATE);
    return state ? QString::fromLatin1(state) : QString();
}

QString PgResult::error() const
{
    if (!result_)
        return QStringLiteral("no result from the server");
    const char *primary = PQresultErrorField(result_.get(), PG_DIAG_MESSAGE_PRIMARY);
    return QString::fromUtf8(primary ? primary : PQresultErrorMessage(result_.get())).trimmed();
}

PgConnection PgConnection::Open(const PgOptions &options)
{
    std::vector<const char *> keys, values;
    for (const auto &[key, value] : options) {
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    // libpq finds the end of both arrays by a null pointer. The other pointers borrow the bytes in
    // `options`, which outlive the call.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PgConnection connection;
    connection.conn_.reset(PQconnectdbParams(keys.data(), values.data(), 0), &PQfinish);
    // The server's notices ("already exists, skipping") are no news to anyone.
    if (connection.conn_)
        PQsetNoticeProcessor(connection.conn_.get(), [](void *, const char *) {}, nullptr);
    return connection;
}

bool PgConnection::ok() const
{
    return conn_ && PQstatus(conn_.get()) == CONNECTION_OK;
}

QString PgConnection::error() const
{
    return conn_ ? QString::fromUtf8(PQerrorMessage(conn_.get())).trimmed() : QStringLiteral("not connected");
}

bool PgConnection::usedPassword() const
{
    return conn_ && PQconnectionUsedPassword(conn_.get());
}

bool PgConnection::neededPassword() const
{
    return conn_ && PQconnectionNeedsPassword(conn_.get());
}

PgResult PgConnection::run(const char *sql)
{
    if (!conn_)
        return PgResult();
    // PQexec takes several statements at once, runs them as one transaction unless they contain
    // their own BEGIN or COMMIT, and returns the last result.
    return PgResult(PQexec(conn_.get(), sql));
}

PgResult PgConnection::exec(const char *sql, std::initializer_list<PgValue> params)
{
    return exec(sql, std::vector<PgValue>(params));
}

PgResult PgConnection::exec(const char *sql, const std::vector<PgValue> &params)
{
    if (!conn_)
        return PgResult();
    std::vector<const char *> values;
    values.reserve(params.size());
    // The pointers borrow from `params`, which must stay unchanged until the call returns. A null
    // pointer is sent as SQL's NULL, unlike an empty string.
    for (const PgValue &p : params)
        values.push_back(p.text ? p.text->constData() : nullptr);
    // No parameter types are given, so the server infers them from the SQL and its casts; the last
    // 0 asks for results as text, which number() and flag() parse.
    return PgResult(PQexecParams(conn_.get(), sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
}
