#!/usr/bin/env bash
# Sets up, builds and runs もれぽ１ on Debian 12.
#   ./morepo.sh run    install what is missing, build, start the program
#   ./morepo.sh test   install what is missing, build, run every test headless
#                      (a normal build, then one with AddressSanitizer and UBSan)
#   ./morepo.sh bench  install what is missing, build the bench in release mode
#                      (build-bench/), print its table of figures
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins
          libgl-dev fonts-ipafont-gothic)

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

# The bench's own packages: Google Benchmark, Xlib (its driver watches for the
# first window mapped) and a private X server.
BENCH_PACKAGES=(libbenchmark-dev libx11-dev xvfb)

bench() {  # bench [morepo-bench options: --runs N, --idle-runs N, --no-inproc, --program FILE]
  install_missing "${BENCH_PACKAGES[@]}"
  BUILD_TARGET=morepo-bench build build-bench -DCMAKE_BUILD_TYPE=Release -DMOREPO_BENCH=ON
  ./build-bench/morepo-bench "$@"
}

build() {  # build <dir> [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
}

case "${1:-}" in
  run)
    install_missing
    build build
    exec ./build/morepo1
    ;;
  test)
    install_missing
    build build -DMOREPO_WERROR=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMOREPO_SANITIZE=ON -DMOREPO_WERROR=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure
    ;;
  bench)
    shift
    bench "$@"
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
