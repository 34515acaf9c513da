#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README lists the packages a build by hand needs as their one list has them.
set -euo pipefail
cd "$(dirname "$0")/../.."
written=$(scripts/by-hand-packages.sh --written-readme)
diff <(printf '%s\n' "$written") README.md >&2 ||
  { echo "README: its by-hand packages differ: run scripts/by-hand-packages.sh --readme" >&2
    exit 1; }
