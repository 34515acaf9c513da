#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Exec-to-window time and memory of Windows programs under Wine on a virtual X server,
# over RUNS interleaved runs (default 10) after one warm-up each, with Wine's own server
# kept running between them as on a Windows whose services are up. The Linux benchmark's
# timer (bench/map_timer.cpp) takes the time at the window's map event, and reads memory
# from the window's own process 1 s after: resident set and proportional set (PSS).
# Each velmora.exe is measured beside its floor (bench/floor_win32.cpp), the same window
# with no logic, built with it; their ratio is what the program's own code costs.
#   bench/windows-startup.sh [RUNS] [EXE...]
# (default: the cross-built velmora.exe and floor of each architecture built)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
shift || true
exes=("$@")
if ((${#exes[@]} == 0)); then
  for build in build/windows-x64 build/windows-x86; do
    [[ -f $build/velmora.exe ]] && exes+=("$build/velmora.exe" "$build/bench/velmora_floor.exe")
  done
fi
for exe in "${exes[@]}"; do
  [[ -f $exe ]] || { echo "bench: no $exe (scripts/windows.sh builds it)" >&2; exit 1; }
done

scripts/build.sh >/dev/null
map_timer=build/release/bench/map_timer
source scripts/virtual-display.sh
results=$(mktemp -d)
arches=()
stop_wine() { for arch in "${arches[@]}"; do VELMORA_WINEARCH=$arch scripts/wine.sh --stop; done; }
trap 'stop_wine; stop_virtual_display; rm -rf "$results"' EXIT
start_virtual_display 1280x1024

# Prints "map_ms=… rss_kib=… pss_kib=… …" for one start of $1 on Windows $2.
measure() { VELMORA_WINEARCH=$2 "$map_timer" 0 scripts/wine.sh "$(realpath "$1")"; }

# Each Windows, 64- and 32-bit, in a batch of its own with its Wine up throughout: Wine ends
# a server idle for a few seconds, and a start that met a stopped one would time Wine's.
arch_of() { [[ $(file -b "$1") == *x86-64* ]] && echo win64 || echo win32; }
for arch in win64 win32; do
  batch=()
  for index in "${!exes[@]}"; do
    if [[ $(arch_of "${exes[$index]}") == "$arch" ]]; then batch+=("$index"); fi
  done
  ((${#batch[@]} > 0)) || continue
  arches+=("$arch")
  # Wine's services up before the first measurement, as Windows' are.
  VELMORA_WINEARCH=$arch scripts/wine.sh cmd /c exit >/dev/null 2>&1 || true
  for index in "${batch[@]}"; do
    measure "${exes[$index]}" "$arch" >/dev/null  # warm-up
  done
  for run in $(seq "$runs"); do
    echo "$arch: run $run of $runs" >&2
    for index in "${batch[@]}"; do
      measure "${exes[$index]}" "$arch" >>"$results/$index"
    done
  done
  VELMORA_WINEARCH=$arch scripts/wine.sh --stop
done

stats() {
  sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$results/$1" | sort -g |
    awk '{v[NR]=$1} END {m = NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2; printf "%d / %d / %d", v[1], m, v[NR]}'
}
median() { stats "$1" "$2" | awk -F' / ' '{ print $2 }'; }
echo "Under Wine, $runs interleaved runs each: min / median / max"
printf '%-44s %10s %22s %22s %22s\n' program bytes "exec to window, ms" "RSS, KiB" "PSS, KiB"
for index in "${!exes[@]}"; do
  printf '%-44s %10s %22s %22s %22s\n' "${exes[$index]}" "$(stat -c %s "${exes[$index]}")" \
    "$(stats "$index" map_ms)" "$(stats "$index" rss_kib)" "$(stats "$index" pss_kib)"
done
# Each program against the floor built beside it.
for index in "${!exes[@]}"; do
  floor=$(dirname "${exes[$index]}")/bench/velmora_floor.exe
  for other in "${!exes[@]}"; do
    [[ ${exes[$other]} -ef $floor && $other != "$index" ]] || continue
    printf '%s against its floor: exec to window %s, RSS %s, PSS %s\n' "${exes[$index]}" \
      "$(awk -v a="$(median "$index" map_ms)" -v b="$(median "$other" map_ms)" 'BEGIN { printf "%.2f", a / b }')" \
      "$(awk -v a="$(median "$index" rss_kib)" -v b="$(median "$other" rss_kib)" 'BEGIN { printf "%.2f", a / b }')" \
      "$(awk -v a="$(median "$index" pss_kib)" -v b="$(median "$other" pss_kib)" 'BEGIN { printf "%.2f", a / b }')"
  done
done
