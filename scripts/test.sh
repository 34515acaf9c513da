#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The test command: installs CMake, then hands every test to CTest by the preset in
# tests/ (tests/checks/CMakeLists.txt lists them with their labels and what each needs,
# the packages included), and ends with CTest's summary. Arguments go to CTest:
# `scripts/test.sh -L web` runs the browser page's tests alone, with what they need;
# `scripts/test.sh -j2` runs two at a time where they can. Any failure gives a non-zero
# status.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh cmake
cmake --preset checks >/dev/null
ctest --preset checks "$@"
