#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages Velmora needs to build, test and run, by what they are for:
# `scripts/setup.sh GROUP…` installs those groups, with no group all of them. Idempotent: it
# only asks apt for what is missing, and refreshes the package lists only then.
#   cmake       what configures the project and drives its tests (CMake, CTest, a compiler)
#   build       the Linux program, its suites, the linters, sanitizers and fuzzers
#   desktop     a virtual X display, real input and a Chinese input method
#   packaging   the Debian package's and the icons' tools
#   debian13    a Debian 13 root (the 32-bit Wine) and the 32-bit sheet under qemu
#   windows     MinGW-w64, Wine, the setup program's and the zips' tools
#   emscripten  the WebAssembly programs
#   browsers    Chromium and WebKitGTK, driven through WebDriver
#   weixin      WeChat's npm tools (npm ci), with Node.js
set -euo pipefail
cd "$(dirname "$0")/.."

# A script that ran this already exports VELMORA_SETUP_DONE for the scripts it calls.
[[ -n ${VELMORA_SETUP_DONE:-} ]] && exit 0

readonly kGroups=(cmake build desktop packaging debian13 windows emscripten browsers weixin)
packages_of() {
  case $1 in
    cmake) echo cmake g++ make ;;
    # What a build by hand needs, from its one list, then the test command's own tools.
    build) scripts/by-hand-packages.sh
      echo clang clang-format clang-tidy libclang-rt-14-dev ninja-build locales ;;
    desktop) echo xvfb xdotool imagemagick xclip x11-utils fcitx5 fcitx5-pinyin \
      fcitx5-frontend-qt6 dbus-daemon dbus-bin ;;
    packaging) echo dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin icoutils ;;
    debian13) echo debootstrap qemu-user-static g++-i686-linux-gnu gcc-i686-linux-gnu ;;
    windows) echo cmake binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 \
      g++-mingw-w64-x86-64-win32 g++-mingw-w64-i686-win32 googletest ninja-build wine wine64 \
      nsis zip unzip xz-utils icoutils imagemagick locales ;;
    emscripten) echo emscripten binaryen nodejs node-terser zip ;;
    browsers) echo chromium chromium-driver python3-selenium webkit2gtk-driver xvfb ;;
    weixin) ;;  # Node.js and npm: the machine's own, else Debian's (below)
    *) echo "setup: no group $1 (${kGroups[*]})" >&2; return 1 ;;
  esac
}

# A locale with a decimal comma, so tests can prove numbers ignore the user's locale, and
# Chinese, which Wine turns into a Chinese Windows.
readonly kTestLocales=(de_DE zh_CN)

sudo_if_needed() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# A mirror caught mid-sync fails one list or another for a while: asked again, it mostly
# answers. Whatever lists did arrive are used even when one did not.
lists_refreshed=
refresh_lists() {
  [[ -n $lists_refreshed ]] && return 0
  lists_refreshed=yes
  local attempt
  for attempt in 1 2 3; do
    sudo_if_needed apt-get update -qq && return 0
    echo "setup: the package lists did not all arrive (attempt $attempt of 3)" >&2
    sleep 10
  done
  return 1
}
apt_install() {
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "$@"
}

groups=("$@")
((${#groups[@]})) || groups=("${kGroups[@]}")
wanted=()
for group in "${groups[@]}"; do
  mapfile -t -O "${#wanted[@]}" wanted < <(packages_of "$group" | tr ' ' '\n' | grep .)
done
missing=()
for package in "${wanted[@]}"; do
  installed "$package" || missing+=("$package")
done
if ((${#missing[@]})); then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "setup: installing ${missing[*]}"
  refresh_lists || true
  apt_install "${missing[@]}"
fi

if [[ " ${groups[*]} " == *" weixin "* ]]; then
  # WeChat's compilers and component framework for the mini program's tests, pinned by the
  # lockfile, with the machine's Node.js (Debian's where there is none).
  if ! command -v npm >/dev/null; then
    echo "setup: installing nodejs npm"
    refresh_lists || true
    apt_install nodejs npm
  fi
  readonly kWeixinTests=tests/window/weixin
  if ! cmp -s "$kWeixinTests/package-lock.json" "$kWeixinTests/node_modules/.velmora-lock"; then
    echo "setup: installing the WeChat tools (npm ci)"
    (cd "$kWeixinTests" && npm ci --no-audit --no-fund --loglevel=error &&
      cp package-lock.json node_modules/.velmora-lock)
  fi
  # The package ships WeChat's compilers without their run bit.
  chmod +x "$kWeixinTests"/node_modules/miniprogram-compiler/bin/linux/*
fi

if [[ " ${groups[*]} " =~ \ (build|windows)\  ]]; then
  for test_locale in "${kTestLocales[@]}"; do
    if ! locale -a 2>/dev/null | grep -qix "$test_locale.utf8"; then
      echo "setup: generating locale $test_locale.UTF-8"
      sudo_if_needed localedef -i "$test_locale" -c -f UTF-8 "$test_locale.UTF-8"
    fi
  done
fi
