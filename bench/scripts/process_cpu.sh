#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Whole-process CPU of the game at the menu next to the minimal SDL program at
# the same size (windowed 1280x720, full screen 1920x1080), alternated over
# ROUNDS rounds (default 3) in one display session; CPU is user + system of
# every thread over MEASURE seconds (default 10) after SETTLE seconds (the
# splashes pass by themselves). Xvfb's own CPU over the same time is shown
# beside it, since with software GL it does part of the presenting.
# Then the game at the menu, full screen, with its music on and off (snow
# falls either way) for MUSIC_MEASURE seconds (default 30): CPU and peak
# resident memory (VmHWM). The game's own memory share is its peak minus the
# minimal program's at the same size in the same round (median of the rounds):
# what the GL stack under Xvfb and SDL take in any program is left out.
#   bench/scripts/process_cpu.sh      (BUILD_DIR=/tmp/build-bench by default)
# Targets: game / minimal at most 1.3; own memory share at most 64 MiB.
set -u
source "$(dirname "$0")/bench-lib.sh"
ROUNDS=${ROUNDS:-3}
MEASURE=${MEASURE:-10}
SETTLE=${SETTLE:-5}
MUSIC_ROUNDS=${MUSIC_ROUNDS:-2}
MUSIC_MEASURE=${MUSIC_MEASURE:-30}

bench_need "$GAME_DIR/glimmerdeck" "$BASELINE_DIR/bench_minimal_sdl"
bench_build_shim
xd_start_display || fail "no display"
RESULTS="$BENCH_WORK/results.txt"
: >"$RESULTS"

# run KEY SECONDS START-FUNCTION ARGS...: appends "KEY cpu% xvfb% peak_MiB fps cpu_ms/frame".
run() {
  local key=$1 seconds=$2
  shift 2
  "$@" || fail "$key did not start"
  bench_wait_presents 1 60 || fail "$key presented nothing"
  sleep "$SETTLE"
  bench_alive || fail "$key ended early"
  local pid=$XD_GAME_PID
  local game0 xvfb0 game1 xvfb1 frames0 frames1 peak
  game0=$(cpu_ticks "$pid") xvfb0=$(cpu_ticks "$XD_XVFB_PID") frames0=$(bench_present_count)
  sleep "$seconds"
  game1=$(cpu_ticks "$pid") xvfb1=$(cpu_ticks "$XD_XVFB_PID") frames1=$(bench_present_count)
  peak=$(peak_kib "$pid")
  bench_stop
  awk -v k="$key" -v g=$((game1 - game0)) -v x=$((xvfb1 - xvfb0)) -v hz="$CLOCK_TICKS" -v s="$seconds" \
    -v p="$peak" -v f=$((frames1 - frames0)) \
    'BEGIN { printf "%s %.1f %.1f %.1f %.1f %.2f\n", k, 100 * g / hz / s, 100 * x / hz / s, p / 1024, f / s,
      (f > 0 ? 1000 * g / hz / f : 0) }' |
    tee -a "$RESULTS"
}

column_median() {
  awk -v k="$1" -v c="$2" '$1 == k {print $c}' "$RESULTS" | median
}

# Peak memory of GAME minus that of MINIMAL, round by round (the Nth run of
# each key is of round N): one difference in MiB a line.
memory_shares() {
  awk -v g="$1" -v m="$2" '$1 == g {game[++ng] = $4} $1 == m {minimal[++nm] = $4}
    END { for (i = 1; i <= ng && i <= nm; i++) printf "%.1f\n", game[i] - minimal[i] }' "$RESULTS"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "run cpu% xvfb% peak_MiB fps cpu_ms/frame"
for round in $(seq "$ROUNDS"); do
  echo "# round $round"
  run game-window "$MEASURE" bench_start_game '[Settings]\nGameScreen = 1\nScreenMode = 1280x720\n'
  run minimal-window "$MEASURE" bench_start_minimal 1280 720
  run game-full "$MEASURE" bench_start_game '[Settings]\nGameScreen = 0\n'
  run minimal-full "$MEASURE" bench_start_minimal 1920 1080 full
done
for round in $(seq "$MUSIC_ROUNDS"); do
  echo "# music round $round"
  run music-on "$MUSIC_MEASURE" bench_start_game '[Settings]\nGameScreen = 0\nMusic = 1\n'
  run music-off "$MUSIC_MEASURE" bench_start_game '[Settings]\nGameScreen = 0\nMusic = 0\n'
done

echo
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "medians                  cpu%  xvfb%  peak_MiB  fps  cpu_ms/frame"
for key in game-window minimal-window game-full minimal-full music-on music-off; do
  printf '%-22s %6s %6s %9s %5s %8s\n' "$key" "$(column_median "$key" 2)" "$(column_median "$key" 3)" \
    "$(column_median "$key" 4)" "$(column_median "$key" 5)" "$(column_median "$key" 6)"
done
echo "game/minimal CPU, window 1280x720:    $(ratio "$(column_median game-window 2)" "$(column_median minimal-window 2)")"
echo "game/minimal CPU, full 1920x1080:     $(ratio "$(column_median game-full 2)" "$(column_median minimal-full 2)")"
echo "game/minimal CPU per frame, window:   $(ratio "$(column_median game-window 6)" "$(column_median minimal-window 6)")"
echo "game/minimal CPU per frame, full:     $(ratio "$(column_median game-full 6)" "$(column_median minimal-full 6)")"
echo "game+Xvfb/minimal+Xvfb, window:       $(ratio "$(awk '$1 == "game-window" {print $2 + $3}' "$RESULTS" | median)" \
  "$(awk '$1 == "minimal-window" {print $2 + $3}' "$RESULTS" | median)")"
echo "game+Xvfb/minimal+Xvfb, full:         $(ratio "$(awk '$1 == "game-full" {print $2 + $3}' "$RESULTS" | median)" \
  "$(awk '$1 == "minimal-full" {print $2 + $3}' "$RESULTS" | median)")"
for size in "window 1280x720" "full 1920x1080"; do
  printf 'own memory share, %-16s   %s MiB (rounds: %s; target at most 64)\n' "$size:" \
    "$(memory_shares "game-${size% *}" "minimal-${size% *}" | median)" \
    "$(memory_shares "game-${size% *}" "minimal-${size% *}" | paste -sd' ')"
done
