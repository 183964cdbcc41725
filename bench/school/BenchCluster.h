#pragma once
// The bench's one private server: the tests' cluster (tests/school/cluster.sh)
// started in a folder of the bench's, set up as a school's server would be,
// restarted in the middle of the load, stopped at the end.
#include "school/Pg.h"

#include <QProcessEnvironment>
#include <QString>

class BenchCluster {
public:
    explicit BenchCluster(QString folder) : folder_(std::move(folder)) {}
    ~BenchCluster() { stop(); }
    BenchCluster(const BenchCluster &) = delete;
    BenchCluster &operator=(const BenchCluster &) = delete;

    // Starts the cluster with the server's durability as a school runs it
    // (fsync on) and commit times kept (for the view's latency).
    bool start(QString *error);
    // pg_ctl restart -m fast; the seconds it took in `seconds`.
    bool restart(QString *error, double *seconds = nullptr);
    void stop();

    PgConnection superuser(const QByteArray &database = "postgres") const;
    // The school's owner on the socket (trust), for the setup and the counts.
    PgConnection owner() const;
    // A new database owned by the school's owner, with the schema set up.
    bool makeSchool(QString *error);
    // A login role in `group` with a password made here, known only to `pgpass`.
    bool makeLogin(const QByteArray &role, const QByteArray &group, QByteArray *password, QString *error);

    // The service file "morepo1" and a .pgpass (0600) for `user`, over TCP
    // with verified TLS as a PC across the room connects; the environment
    // that points libpq at them.
    QProcessEnvironment serviceFor(const QString &folder, const QByteArray &user, const QByteArray &password) const;

    static constexpr const char *Database = "morepo1_bench";

private:
    bool script(const char *action, QString *error);
    QString folder_;
    QByteArray port_, socket_;
    QString tls_;
    bool started_ = false;
};
