#!/usr/bin/env bash
# Sets up, builds and runs もれぽ１ on Debian 12.
#   ./morepo.sh run    install what is missing, build, start the program
#   ./morepo.sh test   install what is missing, build, run every test headless
#                      (a normal build, then one with AddressSanitizer and UBSan),
#                      then each fuzz target of the loaders for a few seconds
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins
          libgl-dev fonts-ipafont-gothic clang-14 libclang-rt-14-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {  # build <dir> [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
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
    install_missing
    build build -DMOREPO_WERROR=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMOREPO_SANITIZE=ON -DMOREPO_WERROR=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure
    fuzz_briefly
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
