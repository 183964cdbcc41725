/*
 * Runs a private PostgreSQL cluster through an external script and hands out connections and
 * client settings for it. start has to come first: it reads the port, socket and TLS folder that
 * the connections and serviceFor build on. makeSchool then creates the database that owner and
 * makeLogin connect to, and serviceFor writes a login's password where libpq looks for it.
 */
#include "bench/school/BenchCluster.h"

#include "school/Migrations.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

bool BenchCluster::script(const char *action, QString *error)
{
    QProcess run;
    // Standard error joins the same stream, so the message built below also carries what the
    // script complained about.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral(MOREPO_CLUSTER_SCRIPT), {QString::fromLatin1(action), folder_});
    // Exit status and code mean something only once the process has ended, so the wait of up to
    // 180 s is tested first.
    if (!run.waitForFinished(180000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("cluster.sh %1 failed: %2")
                         .arg(QLatin1String(action), QString::fromLocal8Bit(run.readAll()).trimmed());
        return false;
    }
    return true;
}

bool BenchCluster::start(QString *error)
{
    if (!script("start", error))
        return false;
    // Set before the env file and the settings are dealt with, so a failure further down still
    // leaves a cluster that stop will end.
    started_ = true;
    QFile env(folder_ + QStringLiteral("/env"));
    if (!env.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the cluster wrote no env file");
        return false;
    }
    // Cut at the first '=': PGTEST_PORT=5433 gives 5433, and a value with an '=' of its own stays
    // whole.
    for (const QByteArray &line : env.readAll().split('\n')) {
        const QByteArray value = line.mid(line.indexOf('=') + 1);
        if (line.startsWith("PGTEST_PORT="))
            port_ = value;
        else if (line.startsWith("PGTEST_SOCKET="))
            socket_ = value;
        else if (line.startsWith("PGTEST_TLS="))
            tls_ = QString::fromLocal8Bit(value);
    }
    // The tests' cluster skips fsync for speed; a school's server does not.
    PgConnection su = superuser();
    // ALTER SYSTEM is refused inside a transaction block, so each setting is sent as a statement
    // of its own.
    for (const char *setting : {"ALTER SYSTEM SET fsync = on", "ALTER SYSTEM SET track_commit_timestamp = on"}) {
        const PgResult done = su.exec(setting);
        if (!done.ok()) {
            *error = done.error();
            return false;
        }
    }
    // track_commit_timestamp takes effect only at server start; a reload would not be enough.
    return restart(error);
}

bool BenchCluster::restart(QString *error, double *seconds)
{
    QElapsedTimer took;
    took.start();
    const bool done = script("restart", error);
    if (seconds)
        *seconds = double(took.nsecsElapsed()) / 1e9;
    return done;
}

void BenchCluster::stop()
{
    if (started_)
        script("stop", nullptr);
    // Makes a second call do nothing, such as the destructor's after an explicit stop.
    started_ = false;
}

PgConnection BenchCluster::superuser(const QByteArray &database) const
{
    return PgConnection::Open({{"host", socket_}, {"port", port_}, {"user", "postgres"}, {"dbname", database}});
}

PgConnection BenchCluster::owner() const
{
    return PgConnection::Open({{"host", socket_}, {"port", port_}, {"user", "school_owner"}, {"dbname", Database}});
}

bool BenchCluster::makeSchool(QString *error)
{
    PgConnection su = superuser();
    const PgResult made = su.exec((QByteArray("CREATE DATABASE ") + Database
                                   + " OWNER school_owner ENCODING 'UTF8' TEMPLATE template0").constData());
    if (!made.ok()) {
        *error = made.error();
        return false;
    }
    // Connected as the owner, not the superuser, so that the tables the setup creates belong to
    // school_owner.
    PgConnection school = owner();
    const SetupOutcome setup = SetUpSchoolSchema(school);
    if (!setup.ok)
        *error = setup.message;
    return setup.ok;
}

bool BenchCluster::makeLogin(const QByteArray &role, const QByteArray &group, QByteArray *password, QString *error)
{
    *password = QByteArray::number(QRandomGenerator::system()->generate64(), 36)
                + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    // CREATE ROLE takes no parameters: a function of this session quotes them.
    PgConnection su = superuser(Database);
    const PgResult function = su.exec(
        "CREATE FUNCTION pg_temp.make_login(r text, g text, p text) RETURNS void LANGUAGE plpgsql AS "
        "$$ BEGIN EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE %I', r, p, g); END $$");
    // Has to go over the same connection as the CREATE FUNCTION: pg_temp belongs to one session
    // and vanishes with it.
    const PgResult made = su.exec("SELECT pg_temp.make_login($1, $2, $3)",
                                  {QString::fromLatin1(role), QString::fromLatin1(group), QString::fromLatin1(*password)});
    if (!function.ok() || !made.ok()) {
        *error = function.ok() ? made.error() : function.error();
        return false;
    }
    return true;
}

QProcessEnvironment BenchCluster::serviceFor(const QString &folder, const QByteArray &user,
                                             const QByteArray &password) const
{
    QDir().mkpath(folder);
    QFile service(folder + QStringLiteral("/pg_service.conf"));
    // verify-full also checks the host name against the server's certificate, so the host here
    // must be a name the certificate carries.
    if (service.open(QIODevice::WriteOnly | QIODevice::Truncate))
        service.write("[morepo1]\nhost=localhost\nport=" + port_ + "\ndbname=" + Database + "\nuser=" + user
                      + "\nsslmode=verify-full\nsslrootcert=" + QFile::encodeName(tls_) + "/ca.crt\n");
    service.close();
    // libpq picks the password by host, port, database and user, so these four must agree with the
    // service file. The base-36 passwords from makeLogin hold no ':' or '\' that would need
    // escaping.
    QFile pass(folder + QStringLiteral("/pgpass"));
    if (pass.open(QIODevice::WriteOnly | QIODevice::Truncate))
        pass.write("localhost:" + port_ + ":" + Database + ":" + user + ":" + password + "\n");
    pass.close();
    // libpq ignores a password file that group or others can access.
    pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGSERVICEFILE"), service.fileName());
    env.insert(QStringLiteral("PGPASSFILE"), pass.fileName());
    env.insert(QStringLiteral("PGSYSCONFDIR"), folder + QStringLiteral("/nosystem"));
    return env;
}
