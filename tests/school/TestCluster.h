#pragma once
// The private cluster the school tests run against (tests/school/cluster.sh,
// started by the test fixture): a fresh database per test case, the owner and
// a PC's role, and a service file naming them, as a school would write one.
#include "school/Migrations.h"
#include "school/Pg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestCluster {
public:
    // False (and the test skips) when no cluster was started for the tests.
    bool open()
    {
        QFile env(QString::fromLocal8Bit(qgetenv("MOREPO_TEST_PGDIR")) + QStringLiteral("/env"));
        if (!env.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : env.readAll().split('\n')) {
            const QByteArray value = line.mid(line.indexOf('=') + 1);
            if (line.startsWith("PGTEST_PORT="))
                port = value;
            else if (line.startsWith("PGTEST_SOCKET="))
                socket = value;
            else if (line.startsWith("PGTEST_TLS="))
                tls = QString::fromLocal8Bit(value);
        }
        return !port.isEmpty();
    }

    PgConnection superuser(const QByteArray &database = "postgres") const
    {
        return PgConnection::Open({{"host", socket}, {"port", port}, {"user", "postgres"}, {"dbname", database}});
    }

    // A new, empty database owned by the school's owner.
    void freshDatabase(const QByteArray &name)
    {
        db = name;
        PgConnection su = superuser();
        QVERIFY2(su.ok(), qPrintable(su.error()));
        su.exec((QByteArray("DROP DATABASE IF EXISTS ") + name + " WITH (FORCE)").constData());
        const PgResult made = su.exec((QByteArray("CREATE DATABASE ") + name
                                       + " OWNER school_owner ENCODING 'UTF8' TEMPLATE template0").constData());
        QVERIFY2(made.ok(), qPrintable(made.error()));
    }

    // The service file and .pgpass of a PC (or the owner), in `folder`;
    // `lines` are the service's own, after the defaults of the socket.
    void useService(const QString &folder, const QByteArray &user, const QByteArray &lines = {},
                    const QByteArray &pgpass = {}) const
    {
        QFile service(folder + QStringLiteral("/pg_service.conf"));
        QVERIFY(service.open(QIODevice::WriteOnly | QIODevice::Truncate));
        service.write("# the school's server\n[other]\nhost=elsewhere\n\n[morepo1]\n");
        service.write("dbname=" + db + "\nuser=" + user + "\n");
        service.write(lines.isEmpty() ? "host=" + socket + "\nport=" + port + "\n" : lines);
        service.close();
        QFile pass(folder + QStringLiteral("/pgpass"));
        QVERIFY(pass.open(QIODevice::WriteOnly | QIODevice::Truncate));
        pass.write(pgpass);
        pass.close();
        pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        qputenv("PGSERVICEFILE", QFile::encodeName(service.fileName()));
        qputenv("PGPASSFILE", QFile::encodeName(pass.fileName()));
        qputenv("PGSYSCONFDIR", QFile::encodeName(folder + QStringLiteral("/nosystem")));
    }

    // The service over TCP with TLS, the test CA trusted (or `ca`).
    QByteArray tlsLines(const QByteArray &host = "localhost", const QString &ca = {}) const
    {
        return "host=" + host + "\nport=" + port + "\nsslmode=verify-full\nsslrootcert="
               + QFile::encodeName(ca.isEmpty() ? tls + QStringLiteral("/ca.crt") : ca) + "\n";
    }

    // Runs the setup as the owner, then makes a PC's login role in morepo1_pc.
    void setUpSchool(const QString &folder, const QByteArray &pcRole = "pc_room1")
    {
        useService(folder, "school_owner");
        PgConnection owner = PgConnection::Open({{"service", "morepo1"}});
        QVERIFY2(owner.ok(), qPrintable(owner.error()));
        const SetupOutcome setup = SetUpSchoolSchema(owner);
        QVERIFY2(setup.ok, qPrintable(setup.message));
        PgConnection su = superuser();
        su.exec(("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '" + pcRole
                 + "') THEN CREATE ROLE " + pcRole + " LOGIN PASSWORD 'pc-secret' IN ROLE morepo1_pc; END IF; END $$")
                    .constData());
    }

    // Login roles in morepo1_teacher (passwordless: the tests reach the socket).
    void makeTeachers(std::initializer_list<const char *> roles) const
    {
        PgConnection su = superuser();
        for (const char *role : roles)
            su.exec((QByteArray("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '") + role
                     + "') THEN CREATE ROLE " + role + " LOGIN IN ROLE morepo1_teacher; END IF; END $$")
                        .constData());
    }

    PgConnection owner() const { return as("school_owner"); }

    // The school's database on the socket as a login role (the socket trusts it).
    PgConnection as(const QByteArray &role) const
    {
        return PgConnection::Open({{"host", socket}, {"port", port}, {"user", role}, {"dbname", db}});
    }

    int classId(const QString &name) const
    {
        return owner().exec("SELECT id FROM morepo1.classes WHERE name = $1", {name}).number(0, 0);
    }
    int pupilId(const QString &name) const
    {
        return owner().exec("SELECT id FROM morepo1.pupils WHERE name = $1", {name}).number(0, 0);
    }
    // A new pupil of the class, as the owner adds one.
    int newPupil(int classId, const QString &name) const
    {
        return owner()
            .exec("INSERT INTO morepo1.pupils (class_id, name) VALUES ($1, $2) RETURNING id", {classId, name})
            .number(0, 0);
    }

    QByteArray port, socket, db;
    QString tls;
};
