#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs COMMAND [ARGUMENT…] on a virtual display of its own (1024x768), which ends with it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-display.sh
trap stop_virtual_display EXIT
start_virtual_display 1024x768
"$@"
