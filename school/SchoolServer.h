#pragma once
// The school's server, found and reached by PostgreSQL's own conventions: the
// connection service "morepo1" in the usual service files, passwords in
// ~/.pgpass or client certificates, TLS verified whenever the server is elsewhere.
#include "school/Pg.h"

#include <QString>

// The service file that defines "morepo1", in libpq's order (PGSERVICEFILE or
// ~/.pg_service.conf, then PGSYSCONFDIR's or the system's pg_service.conf);
// empty when none does. Reads only local files: school mode is on when found.
QString SchoolServiceFile();

// Whether every host of a libpq host list (and hostaddr list) is this machine:
// a socket folder, localhost or a loopback address.
bool IsLocalServer(const QString &hosts, const QString &hostAddresses);

// The options of the connect, from what the service resolves to: at most 3 s
// to connect, verify-full TLS unless every host is this machine.
PgOptions SchoolConnectOptions(const QString &hosts, const QString &hostAddresses, const QString &timeout);

enum class ConnectFailure { None, UnknownService, NoPassword, WrongPassword, Certificate, Unreachable, Refused };

struct SchoolConnection {
    PgConnection conn;
    ConnectFailure failure = ConnectFailure::None;
    QString detail;  // libpq's words, for a log or a teacher; never holds a password
};

// Connects by the service (at most 3 s to connect; verify-full TLS when the
// server is not local), with `extra` options after the program's own.
// Blocks: call it off the window thread.
SchoolConnection ConnectToSchool(const PgOptions &extra = {});

// One clear Japanese sentence for the teacher, and that the program goes on.
QString ConnectFailureText(ConnectFailure failure);
