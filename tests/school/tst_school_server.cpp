// The school's server as a school sets it up: the schema and its versions,
// what a PC's role may and may not do, the class settings' ranges, and each
// bad configuration told in one clear sentence.
#include "core/Settings.h"
#include "school/Migrations.h"
#include "school/SchoolServer.h"
#include "tests/school/TestCluster.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// All tests share one database, made once in initTestCase, so a test that changes the schema's
// version must put it back. Most choose their role by rewriting the service file with useService
// and then connect through it; changes that need more rights go through the cluster's owner or
// superuser connections.
class TestSchoolServer : public QObject {
    Q_OBJECT
    TestCluster cluster;
    // useService overwrites the same files in this folder and points the environment at them, so
    // the last call decides who connects. A test that goes through the service should therefore
    // choose its role itself.
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, so the others need no check of
        // their own.
        if (!cluster.open())
            QSKIP("no test cluster (the school_cluster fixture starts one)");
        cluster.freshDatabase("morepo1_server");
        cluster.setUpSchool(home.path());
    }

    // The first run was in initTestCase, so this one starts at the newest version and must end
    // there.
    void setupRunTwiceChangesNothing()
    {
        cluster.useService(home.path(), "school_owner");
        PgConnection owner = PgConnection::Open({{"service", "morepo1"}});
        const SetupOutcome again = SetUpSchoolSchema(owner);
        QVERIFY2(again.ok, qPrintable(again.message));
        QCOMPARE(again.from, KnownSchemaVersion());
        QCOMPARE(again.to, KnownSchemaVersion());
        // There is one row for each version, so a second run that recorded its steps again would
        // raise the count above the version number.
        QCOMPARE(owner.exec("SELECT count(*) FROM morepo1.schema_version").number(0, 0), KnownSchemaVersion());
        // Roles belong to the whole cluster, not to one database, so they outlive freshDatabase
        // and the setup must cope with finding them there.
        QCOMPARE(owner.exec("SELECT count(*) FROM pg_roles WHERE rolname IN ('morepo1_pc', 'morepo1_teacher')")
                     .number(0, 0),
                 2);
    }

    void newerSchemaIsRefused()
    {
        PgConnection su = cluster.superuser(cluster.db);
        // Pretends that a later program has already set up this database, by adding a version one
        // above the highest known here.
        QVERIFY(su.exec("INSERT INTO morepo1.schema_version (version) VALUES ($1)", {KnownSchemaVersion() + 1}).ok());
        cluster.useService(home.path(), "school_owner");
        PgConnection owner = PgConnection::Open({{"service", "morepo1"}});
        const SetupOutcome setup = SetUpSchoolSchema(owner);
        int version = 0;
        const SchemaState state = CheckSchema(owner, &version);
        // The row is removed before the first check, because a failing QVERIFY leaves the function
        // at once and later tests would then meet a schema that is too new.
        su.exec("DELETE FROM morepo1.schema_version WHERE version > $1", {KnownSchemaVersion()});
        QVERIFY(!setup.ok);
        QCOMPARE(setup.message, SchemaStateText(SchemaState::Newer, KnownSchemaVersion() + 1));
        QVERIFY(setup.message.contains(QStringLiteral("新しくしてください")));
        QCOMPARE(state, SchemaState::Newer);
        QCOMPARE(version, KnownSchemaVersion() + 1);
    }

    // Each row is one statement that a PC's role must be refused, run on a connection of its own.
    void pcRoleMayNotReadSetsNorChangeAnything_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::newRow("read sets") << QByteArray("SELECT * FROM morepo1.sets");
        QTest::newRow("read another class's problems") << QByteArray("SELECT * FROM morepo1.set_problems");
        QTest::newRow("add a set directly") << QByteArray(
            "INSERT INTO morepo1.sets VALUES (gen_random_uuid(), 1, 1, 'test', 10, 10, 5, true, now(), now(), 'x')");
        QTest::newRow("update a set") << QByteArray("UPDATE morepo1.sets SET correct = 10");
        QTest::newRow("delete sets") << QByteArray("DELETE FROM morepo1.sets");
        QTest::newRow("delete problems") << QByteArray("DELETE FROM morepo1.set_problems");
        QTest::newRow("change settings") << QByteArray("UPDATE morepo1.class_settings SET pass_mark = 100");
        QTest::newRow("rename a pupil") << QByteArray("UPDATE morepo1.pupils SET name = 'x'");
        QTest::newRow("add a pupil") << QByteArray("INSERT INTO morepo1.pupils (class_id, name) VALUES (1, 'x')");
        QTest::newRow("delete a class") << QByteArray("DELETE FROM morepo1.classes");
        QTest::newRow("change the version") << QByteArray("DELETE FROM morepo1.schema_version");
    }

    void pcRoleMayNotReadSetsNorChangeAnything()
    {
        QFETCH(QByteArray, sql);
        cluster.useService(home.path(), "pc_room1");
        const SchoolConnection pc = ConnectToSchool();
        // The connection must work first; otherwise a failed connection could pass for a refused
        // statement.
        QVERIFY2(pc.failure == ConnectFailure::None, qPrintable(pc.detail));
        PgConnection conn = pc.conn;
        const PgResult refused = conn.exec(sql.constData());
        QVERIFY(!refused.ok());
        // The code matters, since a misspelt table would fail as well, but with another one.
        // PostgreSQL checks table rights before it touches rows, so updates and deletes are
        // refused even on empty tables.
        QCOMPARE(refused.sqlState(), QStringLiteral("42501"));  // insufficient privilege
    }

    void pcRoleReadsNamesAndSettings()
    {
        cluster.useService(home.path(), "pc_room1");
        PgConnection conn = ConnectToSchool().conn;
        // pupil_sets is the role's way to a pupil's sets, as the table itself is closed to it. The
        // statement doubles as the message, so a failure names the one that was refused.
        for (const char *sql : {"SELECT * FROM morepo1.classes", "SELECT * FROM morepo1.pupils",
                                "SELECT * FROM morepo1.class_settings", "SELECT * FROM morepo1.pupil_sets(1)"})
            QVERIFY2(conn.exec(sql).ok(), sql);
        // CheckSchema runs with the PC's own rights, so the role must be able to find out the
        // version although it may not change it.
        QCOMPARE(CheckSchema(conn), SchemaState::Fitting);
    }

    // Each bound of the settings screen's ranges, and one past it.
    void classSettingsKeepTheSettingsRanges_data()
    {
        QTest::addColumn<QByteArray>("column");
        // The setting travels as an int and is cast back in the test.
        QTest::addColumn<int>("setting");
        QTest::newRow("limit_time") << QByteArray("limit_time") << int(Setting::LimitTime);
        QTest::newRow("pass_mark") << QByteArray("pass_mark") << int(Setting::PassMark);
        QTest::newRow("alarm_time") << QByteArray("alarm_time") << int(Setting::AlarmTime);
        QTest::newRow("answer_timing") << QByteArray("answer_timing") << int(Setting::AnswerTiming);
    }

    void classSettingsKeepTheSettingsRanges()
    {
        QFETCH(QByteArray, column);
        QFETCH(int, setting);
        // The bounds come from the program's own table, so a range changed there but not in the
        // database's constraints fails here.
        const SettingRange &range = RangeOf(Setting(setting));
        PgConnection owner = cluster.owner();
        // Runs once per data row, so both inserts must accept that the rows may already exist.
        owner.exec("INSERT INTO morepo1.classes (name) VALUES ('1くみ') ON CONFLICT DO NOTHING");
        // The updates below need a row to work on. An UPDATE that matches no row succeeds without
        // testing any constraint.
        owner.exec("INSERT INTO morepo1.class_settings (class_id) SELECT id FROM morepo1.classes ON CONFLICT DO NOTHING");
        // The column name is joined into the text because a parameter can stand only for a value.
        const QByteArray update = "UPDATE morepo1.class_settings SET " + column + " = $1";
        QVERIFY(owner.exec(update.constData(), {range.lowest}).ok());
        QVERIFY(owner.exec(update.constData(), {range.highest}).ok());
        // 23514 is PostgreSQL's code for a violated check constraint. For a range of 1 to 100,
        // say, 0 and 101 would have to give it, while 1 and 100 were accepted above.
        QCOMPARE(owner.exec(update.constData(), {range.lowest - 1}).sqlState(), QStringLiteral("23514"));
        QCOMPARE(owner.exec(update.constData(), {range.highest + 1}).sqlState(), QStringLiteral("23514"));
        QVERIFY(owner.exec("UPDATE morepo1.class_settings SET kind_order = '{1,2,3}'").sqlState()
                == QStringLiteral("23514"));
    }

    // QtTest calls this after initTestCase, so the port and the certificate folder that tlsLines
    // uses are already known.
    void eachBadConfigurationHasItsMessage_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QByteArray>("pgpass");
        QTest::addColumn<int>("failure");
        // The fields are host, port, database, user and password. The stars match any server, so
        // the same line serves every row, and the password is the one setUpSchool gave the role.
        const QByteArray rightPass = "*:*:*:pc_room1:pc-secret\n";
        QTest::newRow("through TLS, right password") << QByteArray("pc_room1") << cluster.tlsLines() << rightPass
                                                     << int(ConnectFailure::None);
        QTest::newRow("wrong password") << QByteArray("pc_room1") << cluster.tlsLines()
                                        << QByteArray("*:*:*:pc_room1:not-it\n") << int(ConnectFailure::WrongPassword);
        QTest::newRow("no password") << QByteArray("pc_room1") << cluster.tlsLines() << QByteArray()
                                     << int(ConnectFailure::NoPassword);
        // The server and the password are right here; only the CA that the client checks against
        // is another one, so verify-full must stop the connection.
        QTest::newRow("certificate of another CA") << QByteArray("pc_room1")
                                                   << cluster.tlsLines("localhost", cluster.tls + "/other.crt")
                                                   << rightPass << int(ConnectFailure::Certificate);
        // Names ending in .invalid are reserved and never resolve, so the row does not depend on
        // the network it runs in.
        QTest::newRow("a name that does not resolve") << QByteArray("pc_room1")
                                                      << cluster.tlsLines("school-server.invalid") << rightPass
                                                      << int(ConnectFailure::Unreachable);
        // Lines of its own replace the socket's host and port in the service file, so this row
        // does not reach the test cluster.
        QTest::newRow("nobody listening") << QByteArray("pc_room1") << QByteArray("host=127.0.0.1\nport=1\n")
                                          << rightPass << int(ConnectFailure::Unreachable);
        // Empty lines make useService fall back to the cluster's socket. The server is reached,
        // and it is the server that turns the unknown role away.
        QTest::newRow("no such role") << QByteArray("nobody_here") << QByteArray() << QByteArray()
                                      << int(ConnectFailure::Refused);
    }

    void eachBadConfigurationHasItsMessage()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, pgpass);
        QFETCH(int, failure);
        cluster.useService(home.path(), user, lines, pgpass);
        const SchoolConnection school = ConnectToSchool();
        QCOMPARE(int(school.failure), failure);
        // The detail may be shown or logged, so it must not carry the password from the pgpass
        // file.
        QVERIFY(!school.detail.contains(QLatin1String("secret")));
        if (failure != int(ConnectFailure::None))
            QVERIFY(ConnectFailureText(school.failure).contains(QStringLiteral("つづけます")));
    }

    void unknownServiceIsNoSchoolMode()
    {
        cluster.useService(home.path(), "pc_room1");
        // Shows first that a file naming the service is found, so the empty result below comes
        // from the changed variable alone.
        QVERIFY(!SchoolServiceFile().isEmpty());
        // Only the user's service file goes missing. useService has already pointed the system
        // folder at one that does not exist, so no service file of the machine can step in.
        qputenv("PGSERVICEFILE", QFile::encodeName(home.path() + QStringLiteral("/none.conf")));
        QVERIFY(SchoolServiceFile().isEmpty());
        QCOMPARE(ConnectToSchool().failure, ConnectFailure::UnknownService);
    }

    void tlsIsVerifiedWheneverTheServerIsElsewhere_data()
    {
        QTest::addColumn<QString>("hosts");
        QTest::addColumn<QString>("addresses");
        QTest::addColumn<bool>("verified");
        QTest::newRow("default socket") << QString() << QString() << false;
        QTest::newRow("socket folder") << QStringLiteral("/run/postgresql") << QString() << false;
        QTest::newRow("localhost") << QStringLiteral("localhost") << QString() << false;
        QTest::newRow("loopback 4") << QStringLiteral("127.0.0.1") << QString() << false;
        QTest::newRow("loopback 6") << QStringLiteral("::1") << QString() << false;
        QTest::newRow("a name") << QStringLiteral("school-server") << QString() << true;
        QTest::newRow("an address") << QStringLiteral("192.168.1.10") << QString() << true;
        QTest::newRow("one local, one not") << QStringLiteral("localhost,db.example") << QString() << true;
        // The address decides where libpq really connects, so a local name does not excuse a far
        // address.
        QTest::newRow("local name, far address") << QStringLiteral("localhost") << QStringLiteral("10.0.0.5") << true;
    }

    void tlsIsVerifiedWheneverTheServerIsElsewhere()
    {
        QFETCH(QString, hosts);
        QFETCH(QString, addresses);
        QFETCH(bool, verified);
        // Only the options are built, without connecting, so the hosts in the rows need not exist.
        const PgOptions options = SchoolConnectOptions(hosts, addresses, QStringLiteral("30"));
        // Exactly one matching entry counts as verified; none or a repeated one gives false.
        const bool verifyFull = std::count(options.begin(), options.end(), std::pair<QByteArray, QByteArray>("sslmode", "verify-full")) == 1;
        QCOMPARE(verifyFull, verified);
        // Expected for every row, local or not: the timeout is there once and is 3, although 30
        // was passed in.
        QVERIFY(std::count(options.begin(), options.end(), std::pair<QByteArray, QByteArray>("connect_timeout", "3")) == 1);
    }
};

// Runs with a QCoreApplication, as no test here makes a widget, so no display is needed.
QTEST_GUILESS_MAIN(TestSchoolServer)
#include "tst_school_server.moc"
