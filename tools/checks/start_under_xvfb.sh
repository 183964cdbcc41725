#!/usr/bin/env bash
# Starts the built program in a fresh program folder under Xvfb and checks the
# single-copy rules: window within 3 s, a second start ends within 2 s, a killed
# copy blocks nothing, "おわり" ends it and writes Player1.dat, and so does SIGTERM.
# Usage: [SHOT=menu.png] [FIXTURE=folder] tools/checks/start_under_xvfb.sh [build-dir]   (needs xvfb, xdotool, imagemagick)
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/config"
cp "$build/morepo1" "$work/prog/"
(cd "$(dirname "$0")/../../data" && tar --exclude=pictures -cf - .) | tar -xf - -C "$work/prog"
# FIXTURE=<folder>: players and histories to start with; the players file is shown at the end.
[ -n "${FIXTURE:-}" ] && cp "$FIXTURE"/* "$work/prog/"
export XDG_CONFIG_HOME="$work/config" DISPLAY=:57
Xvfb :57 -screen 0 1280x1024x24 >/dev/null 2>&1 &
sleep 1

now() { date +%s.%N; }
wait_window() {  # prints seconds until a window titled もれぽ１ shows, fails after 5 s
  local t0; t0=$(now)
  for _ in $(seq 1 50); do
    xdotool search --name "もれぽ１" >/dev/null 2>&1 && { echo "$(now) - $t0" | bc; return 0; }
    sleep 0.1
  done
  return 1
}

"$work/prog/morepo1" 2>/dev/null & first=$!
echo "window after $(wait_window) s"
t0=$(now); "$work/prog/morepo1" 2>/dev/null; echo "second start ended after $(echo "$(now) - $t0" | bc) s"
kill -0 $first && echo "first copy still running"
kill -9 $first; wait $first 2>/dev/null || true
"$work/prog/morepo1" 2>/dev/null & third=$!
echo "after a kill: window after $(wait_window) s"
sleep 1
[ -n "${SHOT:-}" ] && import -window root "$SHOT"
[ -z "${FIXTURE:-}" ] && rm -f "$work/prog/Player1.dat"
win=$(xdotool search --name "もれぽ１" | head -1)
xdotool windowactivate --sync "$win" 2>/dev/null || true
# おわり stands at 7560,5280 twips, 1920 × 720: its centre in window pixels at 1×
# (568, 376), times the scale the window opened at (its width over 648).
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove --window "$win" $((568 * WIDTH / 648)) $((376 * WIDTH / 648)) click 1
for _ in $(seq 1 30); do kill -0 $third 2>/dev/null || break; sleep 0.1; done
kill -0 $third 2>/dev/null && { echo "おわり did not end the program"; exit 1; }
[ -f "$work/prog/Player1.dat" ] && echo "Player1.dat written ($(stat -c %s "$work/prog/Player1.dat") bytes)"
[ -n "${FIXTURE:-}" ] && xxd "$work/prog/Player1.dat"

# The system shutting down ends the program like おわり.
"$work/prog/morepo1" 2>/dev/null & fourth=$!
wait_window >/dev/null
mv "$work/prog/Player1.dat" "$work/Player1.saved"
kill -TERM $fourth
for _ in $(seq 1 30); do kill -0 $fourth 2>/dev/null || break; sleep 0.1; done
kill -0 $fourth 2>/dev/null && { echo "SIGTERM did not end the program"; exit 1; }
[ -f "$work/prog/Player1.dat" ] && cmp -s "$work/prog/Player1.dat" "$work/Player1.saved" \
  && echo "SIGTERM: ended and saved the same players"
exit 0
