#!/usr/bin/env bash
# Hears the program as on a family's desktop: an X server of the given size
# (1920x1080: the window at 2x) with openbox, a session bus and the
# accessibility bus, and the user's own PulseAudio as `pulseaudio --start`
# leaves it (every module of Debian's default set, suspend-on-idle among them,
# the dummy output at 44.1 kHz stereo). sound_by_accessibility.py then drives a
# test of kind 1 by real clicks and records the output's monitor.
#   tools/checks/sound_on_desktop.sh [build-dir] [--size 1920x1080] [--busy N] [--installed] [--stderr]
# --busy N: N programs that keep a core busy each, all the while.
# Needs what sound_by_accessibility.py needs, with openbox and xdotool. Run as
# root, the daemon warns that it is meant for ordinary users and runs all the
# same, as a per-user daemon of root's; its home and runtime folders here are
# fresh ones of the check's own, so no other server is touched.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=build size=1920x1080 busy=0 pass=()
while [ $# -gt 0 ]; do
  case $1 in
    --size) size=$2; shift ;;
    --busy) busy=$2; shift ;;
    --installed|--stderr) pass+=("$1") ;;
    *) build=$1 ;;
  esac
  shift
done
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  HOME="$work/home" XDG_RUNTIME_DIR="$work/run" pulseaudio --kill 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/run" && chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
unset PULSE_SERVER
display=$(for n in $(seq 90 199); do [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { echo $n; break; }; done)
Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
export DISPLAY=":$display"
pulseaudio --start --log-target=file:"$work/pulseaudio.log"
export MOREPO_SOUND_MONITOR=@DEFAULT_MONITOR@
for _ in $(seq "$busy"); do (while :; do :; done) & pids+=($!); done
dbus-run-session -- sh -c "/usr/libexec/at-spi-bus-launcher --launch-immediately & openbox & sleep 1;
  /usr/bin/python3 '$here/sound_by_accessibility.py' '$build' --clicks ${pass[*]:-}" 2> >(grep -v -e dbus-daemon -e XDG_RUNTIME_DIR >&2)
