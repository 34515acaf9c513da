#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing and builds a WebAssembly program with Debian's Emscripten by the
# CMake preset PRESET ("web" or "weixin"), and the page writer that writes its page from the
# design, a tool of this machine: the one VELMORA_PAGE_WRITER names (the Linux build's, in
# the test command), else one CMake builds in build/page-writer. Prints the project's version
# and then the page writer's path.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
# VELMORA_BUILD_ROOT is the folder builds go in, build/ by default (the test command gives its own).
build=${VELMORA_BUILD_ROOT:-build}
scripts/setup.sh build emscripten
# Emscripten's optimiser needs Debian's own Node.js modules.
export NODE_PATH=/usr/share/nodejs
cmake --preset "$preset" -B "$build/$preset-build" >/dev/null
cmake --build "$build/$preset-build" --parallel "$(nproc)" >&2
sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/$preset-build/CMakeCache.txt"
if [[ -z ${VELMORA_PAGE_WRITER:-} ]]; then
  cmake -B "$build/page-writer" -DCMAKE_BUILD_TYPE=Release -DVELMORA_WERROR=ON -DVELMORA_WINDOW=OFF \
    -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$build/page-writer" --target velmora_page_writer --parallel "$(nproc)" >&2
  VELMORA_PAGE_WRITER=$build/page-writer/src/window/velmora_page_writer
fi
realpath "$VELMORA_PAGE_WRITER"
