#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing and builds the program alone, optimised, into build/release.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh build
# VELMORA_BUILD_ROOT is the folder builds go in, build/ by default (the test command gives its own).
build=${VELMORA_BUILD_ROOT:-build}
cmake --preset release -B "$build/release" >/dev/null
cmake --build "$build/release" --parallel "$(nproc)"
