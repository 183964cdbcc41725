#!/usr/bin/env bash
# A private PostgreSQL 15 cluster for the school tests and the school demo
# (tools/school/demo.sh), in a folder of its own: on a Unix socket (trust) and
# on 127.0.0.1 with TLS from a test CA (scram passwords). Run as root, the
# cluster runs as an ordinary user, as initdb asks.
#   cluster.sh start DIR   makes and starts it; DIR/env names the port
#   cluster.sh stop DIR    stops it and removes DIR
#   cluster.sh restart DIR restarts the server as a school's would be (fast: sessions cut)
set -euo pipefail
action=$1 dir=$2
bin=/usr/lib/postgresql/15/bin
user=morepo-pgtest

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then setpriv --reuid=$user --regid=$user --clear-groups "$@"; else "$@"; fi
}

stop() {
  if [ -f "$dir/data/postmaster.pid" ]; then as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true; fi
  rm -rf "$dir"
}

if [ "$action" = stop ]; then stop; exit 0; fi
if [ "$action" = restart ]; then
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -m fast -w restart >/dev/null
  exit 0
fi

stop
if [ "$(id -u)" -eq 0 ]; then
  id $user >/dev/null 2>&1 || useradd -M -d /nonexistent -s /usr/sbin/nologin $user
fi
mkdir -p "$dir/socket" "$dir/tls"
# A port nobody listens on, chosen from the folder so parallel builds differ.
port=$(( 20000 + $(printf '%s' "$dir" | cksum | cut -d' ' -f1) % 20000 ))
while (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; do port=$((port + 1)); done

# The test CA, the server's certificate for localhost and 127.0.0.1, and a
# second CA that has signed nothing here (a certificate refused).
cd "$dir/tls"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=morepo1 test CA" -keyout ca.key -out ca.crt 2>/dev/null
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=other CA" -keyout other.key -out other.crt 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" -keyout server.key -out server.csr 2>/dev/null
printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\n' > san.ext
openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 2 -extfile san.ext -out server.crt 2>/dev/null
chmod 600 server.key
cd - >/dev/null

if [ "$(id -u)" -eq 0 ]; then chown -R $user "$dir"; chmod 755 "$dir" "$dir/tls"; chmod 644 "$dir/tls/"*.crt; fi
as_owner "$bin/initdb" -D "$dir/data" -U postgres --auth=trust --encoding=UTF8 --locale=C.UTF-8 >/dev/null
cat >> "$dir/data/postgresql.conf" <<CONF
port = $port
listen_addresses = '127.0.0.1'
unix_socket_directories = '$dir/socket'
ssl = on
ssl_cert_file = '$dir/tls/server.crt'
ssl_key_file = '$dir/tls/server.key'
fsync = off
max_connections = 200
CONF
cat > "$dir/data/pg_hba.conf" <<HBA
local   all all                trust
hostssl all all 127.0.0.1/32   scram-sha-256
host    all all 127.0.0.1/32   reject
HBA
as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w start >/dev/null
"$bin/psql" -h "$dir/socket" -p $port -U postgres -d postgres -v ON_ERROR_STOP=1 -q <<SQL
CREATE ROLE school_owner LOGIN CREATEROLE PASSWORD 'owner-secret';
SQL
printf 'PGTEST_PORT=%s\nPGTEST_SOCKET=%s\nPGTEST_TLS=%s\n' "$port" "$dir/socket" "$dir/tls" > "$dir/env"
chmod 644 "$dir/env"
