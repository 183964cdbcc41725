#pragma once
// libpq held by RAII: a connection and a result free themselves, and every
// value goes to the server as a parameter of PQexecParams, never in the SQL text.
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

struct pg_conn;
struct pg_result;

// One parameter in text form; none is SQL's NULL.
struct PgValue {
    std::optional<QByteArray> text;
    PgValue() = default;
    PgValue(std::nullopt_t) {}
    PgValue(const QString &value) : text(value.toUtf8()) {}
    PgValue(const char *value) : text(QByteArray(value)) {}
    PgValue(int value) : text(QByteArray::number(value)) {}
    PgValue(qint64 value) : text(QByteArray::number(value)) {}
    PgValue(bool value) : text(QByteArray(value ? "t" : "f")) {}
    static PgValue Null() { return PgValue(); }
};

class PgResult {
public:
    PgResult() = default;
    explicit PgResult(pg_result *result);
    // A command that ran: its status is a command's or a query's.
    bool ok() const;
    int rows() const;
    QString text(int row, int column) const;
    bool isNull(int row, int column) const;
    int number(int row, int column) const { return text(row, column).toInt(); }
    bool flag(int row, int column) const { return text(row, column) == QLatin1String("t"); }
    // The server's five-character code of a failure ("42501"), empty for none.
    QString sqlState() const;
    QString error() const;

private:
    std::shared_ptr<pg_result> result_;
};

// The keywords and values of one connect, in libpq's own names.
using PgOptions = std::vector<std::pair<QByteArray, QByteArray>>;

class PgConnection {
public:
    PgConnection() = default;
    // Blocks until connected or refused (the caller gives connect_timeout).
    static PgConnection Open(const PgOptions &options);
    bool ok() const;
    // Why the connection failed or broke, as libpq says it.
    QString error() const;
    // Whether the server asked for a password that was given, or for one none gave.
    bool usedPassword() const;
    bool neededPassword() const;
    // Fixed SQL of the program itself (the migrations): several statements, no values.
    PgResult run(const char *sql);
    PgResult run(const QByteArray &sql) { return run(sql.constData()); }
    // One statement whose values are all parameters $1, $2 …
    PgResult exec(const char *sql, std::initializer_list<PgValue> params = {});
    PgResult exec(const char *sql, const std::vector<PgValue> &params);
    pg_conn *raw() const { return conn_.get(); }

private:
    std::shared_ptr<pg_conn> conn_;
};

// Runs `body` between BEGIN and COMMIT; a false body or a failed step rolls back.
// The first failure's result is left in `failure`.
template <typename Body>
bool InTransaction(PgConnection &conn, PgResult *failure, Body body)
{
    PgResult begun = conn.exec("BEGIN");
    if (!begun.ok()) {
        *failure = begun;
        return false;
    }
    if (!body()) {
        conn.exec("ROLLBACK");
        return false;
    }
    PgResult committed = conn.exec("COMMIT");
    if (!committed.ok()) {
        *failure = committed;
        return false;
    }
    return true;
}
