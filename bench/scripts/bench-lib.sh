#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the whole-process benchmarks: paths, the present-logging shim,
# starting a program on the harness's display with the moment of its exec
# recorded, CPU ticks and peak memory of a process, and statistics of a
# column of numbers. Source it after `set -u`.
#
#   BUILD_DIR     build folder (default /tmp/build-bench); GAME_DIR defaults
#                 to its game/, the baselines to its bench/baseline/.

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO_DIR=$(cd "$BENCH_DIR/../.." && pwd)
BUILD_DIR=${BUILD_DIR:-/tmp/build-bench}
GAME_DIR=${GAME_DIR:-$BUILD_DIR/game}
BASELINE_DIR=${BASELINE_DIR:-$BUILD_DIR/bench/baseline}
# shellcheck source=../../tests/e2e/harness/xdisplay.sh
source "$REPO_DIR/tests/e2e/harness/xdisplay.sh"
# shellcheck source=../../tests/e2e/e2e-lib.sh
source "$REPO_DIR/tests/e2e/e2e-lib.sh"
# No sound card here: the disk driver mixes in real time into nothing.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk} SDL_DISKAUDIOFILE=${SDL_DISKAUDIOFILE:-/dev/null}
CLOCK_TICKS=$(getconf CLK_TCK)

BENCH_WORK=$(mktemp -d /tmp/glimmerdeck-bench.XXXXXX)
XD_TEMP_DIRS+=("$BENCH_WORK")
BENCH_SHIM="$BENCH_WORK/present_shim.so"

bench_need() {
  local file
  for file in "$@"; do
    [ -e "$file" ] || fail "missing $file: build first (ninja -C $BUILD_DIR)"
  done
}

bench_build_shim() {
  cc -O2 -Wall -Wextra -shared -fPIC -o "$BENCH_SHIM" "$BENCH_DIR/present_shim.c" -ldl ||
    fail "the present shim did not build"
}

# Runs COMMAND... in a fresh folder with a fresh HOME and the shim preloaded,
# in the background: sets XD_GAME_PID (so xd_cleanup ends it), XD_GAME_LOG,
# BENCH_PRESENTS (the shim's log) and BENCH_EXEC_NS (realtime just before exec).
bench_launch() {
  local workdir=$1
  shift
  local root
  root=$(mktemp -d /tmp/glimmerdeck-bench-run.XXXXXX) || return 1
  XD_TEMP_DIRS+=("$root")
  XD_HOME="$root/home"
  XD_GAME_LOG="$root/output.txt"
  BENCH_PRESENTS="$root/presents.txt"
  mkdir -p "$XD_HOME" || return 1
  (cd "$workdir" && date +%s%N >"$root/exec-ns" &&
    HOME="$XD_HOME" GLIMMER_PRESENT_LOG="$BENCH_PRESENTS" LD_PRELOAD="$BENCH_SHIM" exec "$@") >"$XD_GAME_LOG" 2>&1 &
  XD_GAME_PID=$!
  xd_wait_for 5 test -s "$root/exec-ns" || return 1
  BENCH_EXEC_NS=$(cat "$root/exec-ns")
}

# Gives the game's window the keyboard focus, as the player's desktop would:
# an unfocused window counts as inactive, and the game then idles (100 ms
# sleeps) instead of drawing.
bench_focus_game() {
  local window
  window=$(xd_find_window 30) || return 1
  xd_activate "$window"
}

# A copy of the game folder (with PREFS beside the executable when given),
# started, shown and focused.
bench_start_game() {
  local prefs=${1:-}
  if [ -n "$prefs" ]; then
    game_with_prefs "$prefs"
  else
    GAME_COPY=$(mktemp -d /tmp/glimmerdeck-gamecopy.XXXXXX)
    XD_TEMP_DIRS+=("$GAME_COPY")
    cp -a "$GAME_DIR/." "$GAME_COPY/"
  fi
  bench_launch "$GAME_COPY" ./glimmerdeck || return 1
  bench_wait_presents 1 60 && bench_focus_game
}

# The minimal SDL program at WIDTH HEIGHT [full].
bench_start_minimal() {
  bench_launch "$BENCH_WORK" "$BASELINE_DIR/bench_minimal_sdl" "$@"
}

# Number of presents logged so far.
bench_present_count() {
  local n
  n=$(grep -vc '^load' "$BENCH_PRESENTS" 2>/dev/null)
  echo "${n:-0}"
}

# Waits up to SECONDS for N presents.
bench_wait_presents() {
  local n=$1 seconds=$2
  xd_wait_for "$seconds" sh -c "[ \$(grep -vc '^load' '$BENCH_PRESENTS' 2>/dev/null || echo 0) -ge $n ]"
}

bench_stop() {
  [ -n "${XD_GAME_PID:-}" ] || return 0
  kill "$XD_GAME_PID" 2>/dev/null
  xd_wait_for 5 sh -c "! kill -0 $XD_GAME_PID" || kill -9 "$XD_GAME_PID" 2>/dev/null
  wait "$XD_GAME_PID" 2>/dev/null
  XD_GAME_PID=""
}

bench_alive() {
  [ -n "${XD_GAME_PID:-}" ] && kill -0 "$XD_GAME_PID" 2>/dev/null
}

# User plus system CPU ticks of PID, all threads.
cpu_ticks() {
  sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'
}

# Peak resident memory of PID in KiB.
peak_kib() {
  awk '/^VmHWM:/ {print $2}' "/proc/$1/status"
}

# The Pth percentile (0..100, nearest rank) of the numbers on standard input.
percentile() {
  sort -g | awk -v p="$1" '{v[NR] = $1} END {
    if (NR == 0) { print "nan"; exit }
    i = int(p / 100 * NR + 0.999999); if (i < 1) i = 1; if (i > NR) i = NR; print v[i] }'
}

median() {
  percentile 50
}

# Present times (ns after each present) from SKIP seconds after the first
# present, for SECONDS seconds.
presents_window() {
  awk -v skip="$1" -v span="$2" '$1 != "load" {
    if (first == "") first = $2
    t = ($2 - first) / 1e9
    if (t >= skip && t < skip + span) print $2 }' "$BENCH_PRESENTS"
}

# "fps median_ms p99_ms max_ms late" of present times on standard input,
# late counting intervals over 25 ms (a frame shown twice or more).
pacing_stats() {
  local times intervals fps
  times=$(cat)
  intervals=$(echo "$times" | awk 'NR > 1 {printf "%.3f\n", ($1 - prev) / 1e6} {prev = $1}')
  fps=$(echo "$times" | awk 'NR == 1 {a = $1} {b = $1; n = NR} END {
    if (n < 2) print "nan"; else printf "%.2f", (n - 1) / ((b - a) / 1e9) }')
  echo "$fps $(echo "$intervals" | median) $(echo "$intervals" | percentile 99) $(echo "$intervals" | percentile 100) \
$(echo "$intervals" | awk '$1 > 25 {n++} END {print n + 0}')"
}

# A / B to two decimals.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "nan"; else printf "%.2f\n", a / b }'
}
