/*
 * Finds the school's PostgreSQL service, connects by it and sorts a failed connect into a kind the
 * teacher can be told about. ConnectToSchool first lets libpq resolve the service, builds the
 * options from the host, address and timeout that come out, then opens the real connection. Both
 * the service check and the sorting look for English words in libpq's messages, so they depend on
 * the locale ConnectToSchool sets for its thread.
 */
#include "school/SchoolServer.h"

#include <QDir>
#include <QFile>
#include <arpa/inet.h>
#include <QStringList>
#include <clocale>
#include <libpq-fe.h>
#include <locale.h>

namespace {

const char ServiceName[] = "morepo1";
// Debian's libpq looks for the system's service file here when PGSYSCONFDIR is unset.
const char SystemConfigFolder[] = "/etc/postgresql-common";

// The whole trimmed line has to equal "[morepo1]", so a longer name or a commented-out section
// does not match. A file that can't be opened counts as one without the service.
bool DefinesService(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString wanted = QStringLiteral("[%1]").arg(QLatin1String(ServiceName));
    while (!file.atEnd()) {
        if (QString::fromUtf8(file.readLine()).trimmed() == wanted)
            return true;
    }
    return false;
}

// libpq's messages in English whatever the desktop's language, on this thread
// only, so a failure is recognised by its words.
class EnglishMessages {
public:
    // c_ has to stay declared before old_, because members are initialised in that order and old_
    // is what uselocale gives back when c_ is put in use. If newlocale fails, the thread's locale
    // is left alone and the destructor does nothing.
    EnglishMessages() : c_(newlocale(LC_MESSAGES_MASK, "C", locale_t(nullptr))), old_(c_ ? uselocale(c_) : nullptr) {}
    ~EnglishMessages()
    {
        // The old locale goes back first: freeing one that the thread still uses is undefined.
        if (c_) {
            uselocale(old_);
            freelocale(c_);
        }
    }
    // A copy would free the same locale twice.
    EnglishMessages(const EnglishMessages &) = delete;
    EnglishMessages &operator=(const EnglishMessages &) = delete;

private:
    locale_t c_;
    locale_t old_;
};

// serviceFound false with an empty error means libpq could not even allocate a connection.
struct Resolved {
    bool serviceFound = false;
    QString error;
    QString host, hostaddr, sslmode, timeout;
};

// What the service and the environment say, as libpq itself reads them; the
// started connection is dropped before a byte is sent.
Resolved Resolve()
{
    const char *keys[] = {"service", nullptr};
    const char *values[] = {ServiceName, nullptr};
    PGconn *probe = PQconnectStartParams(keys, values, 0);
    Resolved r;
    if (!probe)
        return r;
    // A bad status alone does not mean the service is missing. Only these two phrases end the
    // search here; after other errors the options are still read, and the real connect reports
    // what is wrong.
    if (PQstatus(probe) == CONNECTION_BAD) {
        r.error = QString::fromUtf8(PQerrorMessage(probe)).trimmed();
        if (r.error.contains(QLatin1String("definition of service")) || r.error.contains(QLatin1String("service file"))) {
            PQfinish(probe);
            return r;
        }
    }
    r.serviceFound = true;
    // PQconninfo lists the options in effect, ended by an entry with a null keyword. The values
    // are copied into QStrings, so they outlast the free below.
    if (PQconninfoOption *options = PQconninfo(probe)) {
        for (PQconninfoOption *o = options; o->keyword; ++o) {
            const QString value = o->val ? QString::fromUtf8(o->val) : QString();
            const QLatin1String key(o->keyword);
            if (key == QLatin1String("host"))
                r.host = value;
            else if (key == QLatin1String("hostaddr"))
                r.hostaddr = value;
            else if (key == QLatin1String("sslmode"))
                r.sslmode = value;
            else if (key == QLatin1String("connect_timeout"))
                r.timeout = value;
        }
        PQconninfoFree(options);
    }
    PQfinish(probe);
    return r;
}

// An empty host leaves libpq to its local default, "/" starts a socket folder and "@" an abstract
// socket. Other names are not looked up: one that is neither localhost nor a literal loopback
// address counts as remote, even if it resolves to this machine.
bool IsLocalHost(const QString &host)
{
    if (host.isEmpty() || host.startsWith(QLatin1Char('/')) || host.startsWith(QLatin1Char('@'))
        || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray text = host.toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, text.constData(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// The first match decides, so the order of the tests matters: a message that speaks of both SSL
// and a closed connection is Certificate, not Unreachable. The message is lowered first, so the
// phrases here must be in lower case.
ConnectFailure Classify(const PgConnection &conn, const QString &message)
{
    const QString m = message.toLower();
    if (m.contains(QLatin1String("definition of service")) || m.contains(QLatin1String("service file")))
        return ConnectFailure::UnknownService;
    if (conn.neededPassword() || m.contains(QLatin1String("no password supplied")))
        return ConnectFailure::NoPassword;
    if (conn.usedPassword())
        return ConnectFailure::WrongPassword;
    if (m.contains(QLatin1String("certificate")) || m.contains(QLatin1String("ssl")))
        return ConnectFailure::Certificate;
    if (m.contains(QLatin1String("could not connect")) || m.contains(QLatin1String("timeout expired"))
        || m.contains(QLatin1String("could not translate host name")) || m.contains(QLatin1String("connection refused"))
        || m.contains(QLatin1String("unreachable")) || m.contains(QLatin1String("no route"))
        || m.contains(QLatin1String("closed the connection")))
        return ConnectFailure::Unreachable;
    return ConnectFailure::Refused;
}

}  // namespace

// PGSERVICEFILE replaces the file in the home folder and is not searched beside it; PGSYSCONFDIR
// replaces the system folder likewise.
QString SchoolServiceFile()
{
    QStringList files;
    const QByteArray userFile = qgetenv("PGSERVICEFILE");
    files << (userFile.isEmpty() ? QDir::homePath() + QStringLiteral("/.pg_service.conf") : QFile::decodeName(userFile));
    const QByteArray systemFolder = qgetenv("PGSYSCONFDIR");
    files << (systemFolder.isEmpty() ? QString::fromLatin1(SystemConfigFolder) : QFile::decodeName(systemFolder))
                 + QStringLiteral("/pg_service.conf");
    for (const QString &file : files)
        if (DefinesService(file))
            return file;
    return {};
}

bool IsLocalServer(const QString &hosts, const QString &hostAddresses)
{
    // With hostaddr the address is what is reached; host only names it for the certificate.
    const QStringList reached = (hostAddresses.isEmpty() ? hosts : hostAddresses).split(QLatin1Char(','));
    for (const QString &host : reached)
        if (!IsLocalHost(host.trimmed()))
            return false;
    return true;
}

PgOptions SchoolConnectOptions(const QString &hosts, const QString &hostAddresses, const QString &timeout)
{
    // libpq takes 2 s as its least; nothing longer than 3 s keeps a class waiting.
    const int seconds = timeout.toInt();
    // A timeout of "2" or "3" is kept; "10", "0", an empty text or a word becomes 3. The
    // keepalives give up on a silent idle connection after about 5 + 3 × 2 = 11 s, while
    // tcp_user_timeout, in milliseconds, limits sent data that is not acknowledged to 10 s.
    PgOptions options{{"service", ServiceName},
                      {"connect_timeout", QByteArray::number(seconds >= 2 && seconds <= 3 ? seconds : 3)},
                      {"client_encoding", "UTF8"},
                      {"fallback_application_name", "morepo1"},
                      // A cable pulled mid-call is noticed in seconds, not after the
                      // system's quarter of an hour, so the outbox is sent again soon.
                      {"keepalives", "1"},
                      {"keepalives_idle", "5"},
                      {"keepalives_interval", "2"},
                      {"keepalives_count", "3"},
                      {"tcp_user_timeout", "10000"}};
    // For a local server nothing is added, so an sslmode from the service or the environment stays
    // in force.
    if (!IsLocalServer(hosts, hostAddresses))
        options.push_back({"sslmode", "verify-full"});
    return options;
}

SchoolConnection ConnectToSchool(const PgOptions &extra)
{
    // Declared first so that it covers both Resolve and the real connect, and is undone on every
    // return.
    const EnglishMessages english;
    SchoolConnection result;
    const Resolved resolved = Resolve();
    if (!resolved.serviceFound) {
        result.failure = ConnectFailure::UnknownService;
        result.detail = resolved.error;
        return result;
    }
    PgOptions options = SchoolConnectOptions(resolved.host, resolved.hostaddr, resolved.timeout);
    options.insert(options.end(), extra.begin(), extra.end());
    result.conn = PgConnection::Open(options);
    if (!result.conn.ok()) {
        result.detail = result.conn.error();
        result.failure = Classify(result.conn, result.detail);
    }
    return result;
}

// The switch has no default label, so a compiler can warn when a new ConnectFailure has no
// sentence.
QString ConnectFailureText(ConnectFailure failure)
{
    const QString goOn = QStringLiteral("この PC に のこっている なまえで つづけます。けっかは この PC に のこし、"
                                        "つながったときに おくります。");
    switch (failure) {
    case ConnectFailure::None:
        return {};
    case ConnectFailure::UnknownService:
        return QStringLiteral("学校のサーバーの接続設定（サービス morepo1）が読めません。pg_service.conf を確かめてください。") + goOn;
    case ConnectFailure::NoPassword:
        return QStringLiteral("学校のサーバーがパスワードを求めていますが、~/.pgpass にありません。") + goOn;
    case ConnectFailure::WrongPassword:
        return QStringLiteral("学校のサーバーにログインできません。パスワード（~/.pgpass）がちがいます。") + goOn;
    case ConnectFailure::Certificate:
        return QStringLiteral("学校のサーバーの証明書を確かめられませんでした（または、この PC の証明書が断られました）。") + goOn;
    case ConnectFailure::Unreachable:
        return QStringLiteral("学校のサーバーにつながりません。ネットワークとサーバーを確かめてください。") + goOn;
    case ConnectFailure::Refused:
        return QStringLiteral("学校のサーバーが接続を断りました。ユーザー名とデータベース名を確かめてください。") + goOn;
    }
    return {};
}
