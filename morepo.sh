#!/usr/bin/env bash
# Sets up, builds and runs もれぽ１ on Debian 12.
#   ./morepo.sh run    install what is missing, build, start the program
#   ./morepo.sh test   install what is missing, build, run every test headless
#                      (a normal build, then one with AddressSanitizer and UBSan),
#                      then each fuzz target of the loaders for a few seconds,
#                      and make the release package as `package` does and check it
#   ./morepo.sh package  a release build and its Debian package dist/morepo1_<version>_<arch>.deb
#   ./morepo.sh sound-bench   click-to-sound latency, heard through a private sound server
#   ./morepo.sh school-demo   install what is missing, build, start a private PostgreSQL 15
#                      server with a demo class of 30 names and a pupil's program
#                      connected to it (in a home of its own); both go when it ends
#   ./morepo.sh bench  install what is missing, build the bench in release mode
#                      (build-bench/), print its table of figures
#   ./morepo.sh school-bench [--minutes N] [--pcs N] [--year] [--year-sets N]
#                      40 simulated PCs and a teacher's view against a private
#                      PostgreSQL server restarted in the middle (build-school-bench/);
#                      --year first fills a school year (1,000 pupils, 4 million sets)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins
          qt6-translations-l10n libespeak-ng-dev espeak-ng-data pkgconf libgl-dev fonts-ipafont-gothic pulseaudio pulseaudio-utils clang-14 libclang-rt-14-dev
          libpq-dev)

install_missing() {  # install_missing [extra packages...]
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# A private PostgreSQL 15 cluster with TLS from a CA of its own, for the
# school tests and the school demo.
SCHOOL_PACKAGES=(postgresql-15 openssl)
# What only the tests use: pdftotext reads the worksheets back.
TEST_PACKAGES=(poppler-utils "${SCHOOL_PACKAGES[@]}")

# The bench's own packages: Google Benchmark, Xlib and its damage extension (its
# driver watches for the first window mapped and painted), a private X server
# and a private session bus.
BENCH_PACKAGES=(libbenchmark-dev libx11-dev libxdamage-dev xvfb dbus)

bench() {  # bench [morepo-bench options: --runs N, --idle-runs N, --no-inproc, --program FILE]
  install_missing "${BENCH_PACKAGES[@]}"
  BUILD_TARGET=morepo-bench build build-bench -DCMAKE_BUILD_TYPE=Release -DMOREPO_BENCH=ON
  ./build-bench/morepo-bench "$@"
}

school_bench() {  # school_bench [morepo-school-bench options]
  install_missing "${SCHOOL_PACKAGES[@]}"
  BUILD_TARGET=morepo-school-bench build build-school-bench -DCMAKE_BUILD_TYPE=Release -DMOREPO_SCHOOL_BENCH=ON \
    -DMOREPO_DEVELOPER_TARGETS=OFF
  ./build-school-bench/morepo-school-bench "$@"
}

build() {  # build <dir> [cmake options...]; through ccache where it is installed
  local dir=$1; shift
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
}

# --- The Debian package -------------------------------------------------------
# CPack's dependency list needs dpkg-shlibdeps (dpkg-dev) and file; the checks
# need lintian, desktop-file-validate and appstreamcli.
PACKAGE_TOOLS=(dpkg-dev file lintian desktop-file-utils appstream)

make_package() {  # make_package <build-dir>: the .deb of a finished build, into dist/
  install_missing "${PACKAGE_TOOLS[@]}"
  rm -f dist/morepo1_*.deb
  (cd "$1" && cpack -G DEB >/dev/null)
  ls dist/morepo1_*.deb
}

check_package() {  # check_package <build-dir>: validators and lintian on the package made from that build
  desktop-file-validate "$1"/packaging/*.desktop
  appstreamcli validate --no-net "$1"/packaging/*.metainfo.xml
  lintian --fail-on error,warning dist/morepo1_*.deb
}

release_package() {  # a release build of the program alone (hardened as Debian builds are), then its .deb
  build build-package -DCMAKE_BUILD_TYPE=Release -DMOREPO_DEVELOPER_TARGETS=OFF -DMOREPO_WERROR=ON \
    -DCMAKE_CXX_FLAGS="-D_FORTIFY_SOURCE=2 -fstack-protector-strong" \
    -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro,-z,now" -DCMAKE_MODULE_LINKER_FLAGS="-Wl,-z,relro,-z,now"
  make_package build-package
}
# ------------------------------------------------------------------------------

# Two sound servers whose sinks play to no speaker, for the recorded-sound
# test: every test plays into the first (PULSE_SERVER), and that test records
# its monitor (MOREPO_SOUND_MONITOR). The first is bare: one null sink in the
# clips' own format. The second is set up as `pulseaudio --start` leaves a
# family's desktop without a sound card: Debian's default modules (suspend on
# idle, stream restore, role cork...) and the dummy output at 44.1 kHz stereo;
# the recorded test hears the program through it too (MOREPO_FAMILY_PULSE_SERVER).
# Stopped when the script ends. Where none can be started the test says it
# skipped, and why.
FAMILY_MODULES=(module-device-restore module-stream-restore module-card-restore module-augment-properties
                module-switch-on-port-available module-native-protocol-unix module-default-device-restore
                module-always-sink module-intended-roles module-suspend-on-idle module-position-event-sounds
                module-role-cork module-filter-heuristics module-filter-apply)

start_sound_server() {
  SOUND_DIR=$(mktemp -d)
  SOUND_PIDS=()
  trap stop_sound_server EXIT
  mkdir -p "$SOUND_DIR/home" "$SOUND_DIR/family/home" && chmod 700 "$SOUND_DIR" "$SOUND_DIR/family"
  HOME="$SOUND_DIR/home" XDG_RUNTIME_DIR="$SOUND_DIR" \
    pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --disallow-exit -n \
      --load="module-null-sink sink_name=rec rate=22050 channels=1 format=s16le" \
      --load="module-native-protocol-unix auth-anonymous=1 socket=$SOUND_DIR/native" \
      --log-target=file:"$SOUND_DIR/log" 2>/dev/null &
  SOUND_PIDS+=($!)
  printf 'load-module %s\n' "${FAMILY_MODULES[@]}" >"$SOUND_DIR/family/default.pa"
  # Kept alive between the tests that use it (a desktop's own clients keep it so).
  HOME="$SOUND_DIR/family/home" XDG_RUNTIME_DIR="$SOUND_DIR/family" \
    pulseaudio --daemonize=no --exit-idle-time=-1 -n -F "$SOUND_DIR/family/default.pa" \
      --log-target=file:"$SOUND_DIR/family/log" 2>/dev/null &
  SOUND_PIDS+=($!)
  local bare="" family=""
  for _ in $(seq 50); do
    [ -z "$bare" ] && PULSE_SERVER="unix:$SOUND_DIR/native" pactl info >/dev/null 2>&1 && bare=1
    [ -z "$family" ] && PULSE_SERVER="unix:$SOUND_DIR/family/pulse/native" pactl info >/dev/null 2>&1 && family=1
    [ -n "$bare" ] && [ -n "$family" ] && break
    sleep 0.2
  done
  if [ -n "$bare" ]; then
    export PULSE_SERVER="unix:$SOUND_DIR/native" MOREPO_SOUND_MONITOR=rec.monitor
  else
    echo "morepo.sh: no sound server could be started; the recorded-sound test will be skipped" >&2
    if [ -f "$SOUND_DIR/log" ]; then tail -n 5 "$SOUND_DIR/log" >&2; fi
  fi
  if [ -n "$family" ]; then
    export MOREPO_FAMILY_PULSE_SERVER="unix:$SOUND_DIR/family/pulse/native"
  else
    echo "morepo.sh: no desktop-like sound server could be started; its recorded-sound test will be skipped" >&2
    if [ -f "$SOUND_DIR/family/log" ]; then tail -n 5 "$SOUND_DIR/family/log" >&2; fi
  fi
  return 0
}

stop_sound_server() {
  for pid in "${SOUND_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  if [ -n "${SOUND_DIR:-}" ]; then rm -rf "$SOUND_DIR"; fi
  SOUND_PIDS=()
}

fuzz_briefly() {  # the loaders' libFuzzer targets, in their own clang build, a few seconds each
  build build-fuzz -DMOREPO_FUZZ=ON
  fuzz/run.sh build-fuzz 5
}

case "${1:-}" in
  run)
    install_missing
    build build
    exec ./build/morepo1
    ;;
  test)
    install_missing "${TEST_PACKAGES[@]}"
    build build -DMOREPO_WERROR=ON
    start_sound_server
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -E tst_recordedsound
    # The recorded sound goes through a real sound server on a shared machine,
    # where another build can hold the sound thread back: one more try.
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -R tst_recordedsound --repeat until-pass:2
    # The very package a family makes with ./morepo.sh package, checked.
    release_package
    check_package build-package
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMOREPO_SANITIZE=ON -DMOREPO_WERROR=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure -E tst_recordedsound
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure -R tst_recordedsound --repeat until-pass:2
    fuzz_briefly
    ;;
  package)
    install_missing
    release_package
    ;;
  sound-bench)
    install_missing
    build build
    start_sound_server
    for setup in bare family; do
      echo "$setup sound server:"
      MOREPO_SOUND_SETUP=$setup QT_QPA_PLATFORM=offscreen build/tests/tst_recordedsound 2>&1 \
        | grep -E "heard|latency|SKIP" | sed 's/^.*() //'
    done
    ;;
  bench)
    shift
    bench "$@"
    ;;
  school-bench)
    shift
    school_bench "$@"
    ;;
  school-demo)
    install_missing "${SCHOOL_PACKAGES[@]}"
    build build
    exec tools/school/demo.sh build
    ;;
  *)
    echo "usage: $0 run|test|package|sound-bench|bench|school-bench [--minutes N] [--pcs N] [--year]|school-demo" >&2
    exit 2
    ;;
esac
