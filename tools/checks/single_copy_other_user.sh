#!/usr/bin/env bash
# Run as root: makes two ordinary users, a child's and another's, and checks
# that the other user cannot keep the child's program from starting, nor reach
# its single-copy socket; the child's own second start still ends at once; and,
# with the socket's folder taken by the other user, a second start meets the
# records' lock and writes nothing.
# Usage: tools/checks/single_copy_other_user.sh [build-dir]
set -euo pipefail
build=$(realpath "${1:-build}")
child=morepo-child other=morepo-other
for u in $child $other; do id $u >/dev/null 2>&1 || useradd -M -d /nonexistent -s /usr/sbin/nologin $u; done
child_uid=$(id -u $child)
work=$(mktemp -d) && chmod 755 "$work"
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work" /tmp/morepo1-$child_uid' EXIT
mkdir -p "$work/prog" "$work/run" "$work/config"
cp "$build/morepo1" "$work/prog/"
(cd "$(dirname "$0")/../../data" && tar --exclude=pictures -cf - .) | tar -xf - -C "$work/prog"
chown -R $child "$work/prog" "$work/run" "$work/config" && chmod 700 "$work/run"
rm -rf /tmp/morepo1-$child_uid

# setpriv execs the program itself, so $! is the program's own id.
as_child=(setpriv --reuid=$child --regid=$child --clear-groups env -u XDG_RUNTIME_DIR HOME=/nonexistent QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config")
started() {  # started <pid>: still running after 3 s
  sleep 3; kill -0 "$1" 2>/dev/null
}
second_start_ends() {  # a second start of the child's ends within 3 s
  local t0=$SECONDS; "${as_child[@]}" "$@" "$work/prog/morepo1" >/dev/null 2>&1; [ $((SECONDS - t0)) -le 3 ]
}

# 1. The other user takes everything it can name: the old abstract socket name
#    and the child's temporary folder, open to all, with a socket in it.
setpriv --reuid=$other --regid=$other --clear-groups /usr/bin/python3 - "$child_uid" <<'PY' &
import os, socket, sys, time
uid = sys.argv[1]
abstract = socket.socket(socket.AF_UNIX); abstract.bind("\0morepo1-" + uid); abstract.listen(5)
os.mkdir("/tmp/morepo1-" + uid, 0o777); os.chmod("/tmp/morepo1-" + uid, 0o777)
squat = socket.socket(socket.AF_UNIX); squat.bind("/tmp/morepo1-%s/morepo1.socket" % uid); squat.listen(5)
time.sleep(30)
PY
sleep 1
"${as_child[@]}" "$work/prog/morepo1" >/dev/null 2>&1 & first=$!
started $first && echo "PASS: another user's socket names and folder are ignored; the child's program starts" \
  || { echo "FAIL: the child's program did not start"; exit 1; }
kill $first; wait $first 2>/dev/null || true

# 2. With its private runtime folder, the other user's flood of a thousand
#    connections cannot reach the socket, and the single copy still holds.
"${as_child[@]}" XDG_RUNTIME_DIR="$work/run" "$work/prog/morepo1" >/dev/null 2>&1 & first=$!
started $first || { echo "FAIL: the child's program did not start"; exit 1; }
setpriv --reuid=$other --regid=$other --clear-groups /usr/bin/python3 - "$work/run/morepo1.socket" <<'PY'
import socket, sys
held, refused = [], 0
for _ in range(1000):
    s = socket.socket(socket.AF_UNIX)
    try:
        s.connect(sys.argv[1]); held.append(s)
    except OSError:
        refused += 1
print("other user's connections: %d made, %d refused" % (len(held), refused))
sys.exit(1 if held else 0)
PY
echo "PASS: the flood cannot reach the socket"
second_start_ends env XDG_RUNTIME_DIR="$work/run" && kill -0 $first \
  && echo "PASS: a second start of the child's ends at once, the first runs on" \
  || { echo "FAIL: the second start did not end"; exit 1; }
[ -S "$work/run/morepo1.socket" ] && echo "socket: $(stat -c '%A %U' "$work/run/morepo1.socket") in $(stat -c '%a %U' "$work/run")"
kill -9 $first; wait $first 2>/dev/null || true

# 3. A copy killed with SIGKILL leaves its socket file; the next start removes it.
[ -S "$work/run/morepo1.socket" ] && echo "after SIGKILL the socket file is left"
"${as_child[@]}" XDG_RUNTIME_DIR="$work/run" "$work/prog/morepo1" >/dev/null 2>&1 & first=$!
started $first && echo "PASS: the next start runs after a killed copy" || { echo "FAIL: blocked by a stale socket"; exit 1; }
second_start_ends env XDG_RUNTIME_DIR="$work/run" && echo "PASS: and it holds the single copy again"
kill $first; wait $first 2>/dev/null || true

# 4. The other user makes the child's temporary folder first, so neither start
#    has a socket: the second meets the lock in the records folder, tells (a
#    message box, left open here) and writes nothing; the first's names stay.
rm -rf /tmp/morepo1-$child_uid
setpriv --reuid=$other --regid=$other --clear-groups mkdir -m 777 /tmp/morepo1-$child_uid
python3 -c "import struct,sys; sys.stdout.buffer.write(struct.pack('<4h',0,0,0,12)+'たろう'.encode('cp932').ljust(12,b' ')+struct.pack('<4h',0,0,0,0))" > "$work/prog/Player1.dat"
chown $child "$work/prog/Player1.dat"
"${as_child[@]}" "$work/prog/morepo1" >/dev/null 2>&1 & first=$!
started $first || { echo "FAIL: the child's program did not start"; exit 1; }
before=$(cd "$work/prog" && ls -l --time-style=+%s.%N && md5sum *.dat)
"${as_child[@]}" "$work/prog/morepo1" >/dev/null 2>&1 & second=$!
sleep 3
kill $second 2>/dev/null; wait $second 2>/dev/null || true
after=$(cd "$work/prog" && ls -l --time-style=+%s.%N && md5sum *.dat)
[ "$before" = "$after" ] && echo "PASS: with the socket's folder taken, a second start wrote nothing" \
  || { echo "FAIL: the second start changed the records"; diff <(echo "$before") <(echo "$after"); exit 1; }
kill $first; wait $first 2>/dev/null || true
python3 -c "import sys; b=open(sys.argv[1],'rb').read(); sys.exit(0 if 'たろう'.encode('cp932') in b else 1)" "$work/prog/Player1.dat" \
  && echo "PASS: the first copy's names are kept" || { echo "FAIL: a name is gone"; exit 1; }
