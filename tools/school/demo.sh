#!/usr/bin/env bash
# School mode to try on one machine: a private PostgreSQL 15 server (the
# tests' cluster, tests/school/cluster.sh) with the demo class of 30 names, and
# a pupil's program connected to it as a PC of the school would be, in a home
# of its own, so the user's own records are never touched. Everything lives in
# one temporary folder, stopped and removed when the program ends (or on Ctrl+C).
#   tools/school/demo.sh BUILD_DIR     (./morepo.sh school-demo builds first)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:?usage: $0 BUILD_DIR}
roster=tools/school/demo-class.csv
bin=/usr/lib/postgresql/15/bin

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "school-demo: no display (set DISPLAY, or QT_QPA_PLATFORM=offscreen to run without a window)" >&2
  exit 1
fi
# Only the service files below say where the server is and who connects.
for v in $(compgen -e | grep '^PG' || true); do unset "$v"; done

demo=$(mktemp -d "${TMPDIR:-/tmp}/morepo1-demo.XXXXXX")
chmod 711 "$demo"  # the cluster's own user (as root) must reach its folder inside
server=$demo/server pc=$demo/pc program_pid=""

stop_program() {
  [ -n "$program_pid" ] || return 0
  kill -TERM "$program_pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

finish() {
  trap - EXIT INT TERM HUP
  stop_program
  tests/school/cluster.sh stop "$server" || true
  rm -rf "$demo"
  echo "school-demo: server stopped, $demo removed"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The program as installed (bin/ beside share/morepo1/), so that its records
# go to the private XDG_DATA_HOME and not into the build folder. By component
# (every install rule's), so the build folder's install_manifest.txt, the list a
# real install leaves for uninstalling, is not written over.
cmake --install "$build" --prefix "$demo/program" --component Unspecified >/dev/null
morepo1=$demo/program/bin/morepo1

tests/school/cluster.sh start "$server"
# shellcheck source=/dev/null
. "$server/env"
superuser=(-h "$PGTEST_SOCKET" -p "$PGTEST_PORT" -U postgres)
"$bin/createdb" "${superuser[@]}" --encoding=UTF8 --template=template0 --owner=school_owner morepo1

# The database owner reaches the server on its socket; the setup and the roster run as it.
mkdir -m 700 "$demo/owner"
printf '[morepo1]\nhost=%s\nport=%s\ndbname=morepo1\nuser=school_owner\n' \
  "$PGTEST_SOCKET" "$PGTEST_PORT" >"$demo/owner/pg_service.conf"
as_owner() { HOME=$demo/owner PGSERVICEFILE=$demo/owner/pg_service.conf "$morepo1" "$@"; }
setup=$(as_owner --school-setup)
imported=$(as_owner --school-roster "$roster")

# The PC's login role; its password is made here and written only to the PC's
# .pgpass: psql reads it on its input (printf is the shell's own) and quotes
# it as a literal; it is on no command line.
password=$(openssl rand -hex 24)
printf '\\set password %s\nCREATE ROLE pc_demo LOGIN PASSWORD :%s IN ROLE morepo1_pc;\n' "$password" "'password'" \
  | "$bin/psql" -X -q -v ON_ERROR_STOP=1 "${superuser[@]}" -d morepo1

# The PC: its own home and XDG folders, a service file as a school's PC has
# one (TLS to "another machine", the certificate checked against the demo CA).
mkdir -m 700 "$pc" "$pc/data" "$pc/config" "$pc/cache" "$pc/state" "$pc/runtime"
cat >"$pc/.pg_service.conf" <<CONF
[morepo1]
host=localhost
port=$PGTEST_PORT
dbname=morepo1
user=pc_demo
sslmode=verify-full
sslrootcert=$PGTEST_TLS/ca.crt
CONF
(umask 077 && printf 'localhost:%s:morepo1:pc_demo:%s\n' "$PGTEST_PORT" "$password" >"$pc/.pgpass")
unset password

# The desktop's sockets are named from XDG_RUNTIME_DIR and the X cookie from
# HOME; the PC's runtime folder is its own (a running home copy of もれぽ１
# would otherwise be brought forward instead), so name them in full.
runtime=${XDG_RUNTIME_DIR:-}
desktop=()
if [ -n "$runtime" ]; then
  case "${WAYLAND_DISPLAY:-}" in ""|/*) ;; *) desktop+=("WAYLAND_DISPLAY=$runtime/$WAYLAND_DISPLAY") ;; esac
  [ -z "${PULSE_SERVER:-}" ] && [ -S "$runtime/pulse/native" ] && desktop+=("PULSE_SERVER=unix:$runtime/pulse/native")
  [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -S "$runtime/bus" ] && desktop+=("DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/bus")
fi
[ -z "${XAUTHORITY:-}" ] && [ -f "$HOME/.Xauthority" ] && desktop+=("XAUTHORITY=$HOME/.Xauthority")

cat <<TOLD
school-demo: everything is in $demo
  server:  PostgreSQL 15 as $(stat -c %U "$server/data"), port $PGTEST_PORT (socket $PGTEST_SOCKET, TLS on 127.0.0.1), database morepo1 of school_owner
  setup:   ${setup#morepo1: }
  roster:  $roster: ${imported#morepo1: }
  PC role: pc_demo in morepo1_pc; its password only in $pc/.pgpass (0600)
  PC:      PGSERVICEFILE=$pc/.pg_service.conf (sslmode=verify-full); HOME=$pc, records in $pc/data/morepo1
The pupil's program starts now; when it ends (or on Ctrl+C) the server is stopped and the folder removed.
TOLD

env "${desktop[@]}" HOME="$pc" XDG_DATA_HOME="$pc/data" XDG_CONFIG_HOME="$pc/config" XDG_CACHE_HOME="$pc/cache" \
  XDG_STATE_HOME="$pc/state" XDG_RUNTIME_DIR="$pc/runtime" PGSERVICEFILE="$pc/.pg_service.conf" \
  PGPASSFILE="$pc/.pgpass" PGSYSCONFDIR="$pc/no-system-services" "$morepo1" &
program_pid=$!
# In the background so that a signal to this script is handled at once; the
# program itself takes Ctrl+C's SIGINT as its own end.
status=0
wait "$program_pid" || status=$?
program_pid=""
exit "$status"
