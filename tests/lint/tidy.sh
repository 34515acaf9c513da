#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# clang-tidy over one front-end's sources, with the compile commands of the build that
# compiles them, told the target and the headers that build's compiler uses; any finding
# fails. Files are matched by their absolute path, so no generated file under a build
# folder's src/ is taken for a source.
# Usage: tests/lint/tidy.sh linux|windows|web|weixin BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
readonly kJobs=$(nproc)
front_end=$1
build=$2
case $front_end in
  # The sheet, the shared design and the Qt front-end: the Linux build compiles them.
  linux) exec run-clang-tidy -quiet -p "$build" -j "$kJobs" "$PWD/src/" ;;
  # MinGW's C++ headers, which clang finds under no name of its own.
  windows)
    headers=$(x86_64-w64-mingw32-g++ -print-file-name=include)/c++
    exec run-clang-tidy -quiet -p "$build" -j "$kJobs" -extra-arg="-isystem$headers" \
      -extra-arg="-isystem$headers/x86_64-w64-mingw32" "$PWD/src/window/win32/" ;;
  # Emscripten's target and its C++ library, as em++ gives them to clang.
  web | weixin)
    flags=$(NODE_PATH=/usr/share/nodejs em++ --cflags)
    sysroot=$(sed -n 's/.*--sysroot=\([^ ]*\).*/\1/p' <<<"$flags")
    abi=$(grep -o -- '-D_LIBCPP_ABI_VERSION=[0-9]*' <<<"$flags")
    exec run-clang-tidy -quiet -p "$build" -j "$kJobs" -extra-arg=--target=wasm32-unknown-emscripten \
      -extra-arg="--sysroot=$sysroot" -extra-arg="$abi" -extra-arg="-isystem$sysroot/include/compat" \
      "$PWD/src/window/$front_end/" ;;
  *) echo "tidy: no front-end $front_end (linux, windows, web, weixin)" >&2; exit 2 ;;
esac
