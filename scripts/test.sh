#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The test command: installs what is missing, then runs every check through CTest, by the
# checks preset (tests/checks/CMakeLists.txt lists them with their labels and what each
# needs), and ends with CTest's summary. Arguments go to CTest: `scripts/test.sh -L web`
# runs the browser page's checks alone, with the builds they need. Any failure gives a
# non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset checks >/dev/null
ctest --preset checks "$@"
