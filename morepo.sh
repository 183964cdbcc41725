#!/usr/bin/env bash
# Sets up, builds and runs もれぽ１ on Debian 12.
#   ./morepo.sh run    install what is missing, build, start the program
#   ./morepo.sh test   install what is missing, build, run every test headless
#                      (a normal build, then one with AddressSanitizer and UBSan),
#                      and check the desktop entry, the metadata and the package
#   ./morepo.sh package  a release build and its Debian package dist/morepo1_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins
          libgl-dev fonts-ipafont-gothic)

install_missing() {  # install_missing [package...]: PACKAGES when none are named
  local wanted=("$@") missing=()
  [ $# -eq 0 ] && wanted=("${PACKAGES[@]}")
  for p in "${wanted[@]}"; do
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

check_package() {  # check_package <build-dir>: validators and lintian on the package of that build
  make_package "$1"
  desktop-file-validate "$1"/packaging/*.desktop
  appstreamcli validate --no-net "$1"/packaging/*.metainfo.xml
  lintian --fail-on error,warning dist/morepo1_*.deb
}

release_package() {  # a release build of the program alone (hardened as Debian builds are), then its .deb
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  build build-package -DCMAKE_BUILD_TYPE=Release -DMOREPO_DEVELOPER_TARGETS=OFF -DMOREPO_WERROR=ON \
    "${launcher[@]}" -DCMAKE_CXX_FLAGS="-D_FORTIFY_SOURCE=2 -fstack-protector-strong" \
    -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro,-z,now"
  make_package build-package
}
# ------------------------------------------------------------------------------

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
    check_package build
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMOREPO_SANITIZE=ON -DMOREPO_WERROR=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure
    ;;
  package)
    install_missing
    release_package
    ;;
  *)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
