#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the real game under Xvfb (full screen 1920x1080, a first run
# with a fresh HOME) next to its floor: the time from exec to the first
# presented frame, and to the second (the first with the studio splash drawn),
# set beside bench_decode_floor, which unpacks and decodes every asset of the
# same data pack one after the other on one thread, with the game's decoders.
# The minimal SDL program's own exec -> first present is shown beside them:
# the part of start-up that loading the libraries and opening the screen
# take before anything of the game's is done.
# Then peak memory: the game's VmHWM HOLD seconds (default 3) after its
# second frame, beside the minimal SDL program's at the same size; the
# difference is the game's own share.
# Alternated RUNS times (default 5); medians and ratios.
#   bench/scripts/startup.sh          (BUILD_DIR=/tmp/build-bench by default)
# BASE_GAME_DIR names a second game folder (an earlier build, say) to run the
# same way in each round, for a before-and-after in one run.
# Targets: first present / floor at most 1.0; the game's share at most 64 MiB.
set -u
source "$(dirname "$0")/bench-lib.sh"
RUNS=${RUNS:-5}
HOLD=${HOLD:-3}
BASE_GAME_DIR=${BASE_GAME_DIR:-}

bench_need "$GAME_DIR/glimmerdeck" "$GAME_DIR/GlimmerdeckData.zelk" "$BASELINE_DIR/bench_decode_floor" \
  "$BASELINE_DIR/bench_minimal_sdl"
[ -z "$BASE_GAME_DIR" ] || bench_need "$BASE_GAME_DIR/glimmerdeck"
bench_build_shim
xd_start_display || fail "no display"
RESULTS="$BENCH_WORK/results.txt"
: >"$RESULTS"

# Milliseconds from exec to the Nth present (realtime, third column).
present_ms() {
  awk -v n="$1" -v t0="$BENCH_EXEC_NS" '$1 != "load" && ++seen == n {printf "%.1f\n", ($3 - t0) / 1e6}' \
    "$BENCH_PRESENTS"
}

# Milliseconds from exec to the shim's load: the dynamic linker's share.
load_ms() {
  awk -v t0="$BENCH_EXEC_NS" '$1 == "load" {printf "%.1f\n", ($3 - t0) / 1e6}' "$BENCH_PRESENTS"
}

# run_game KEY GAME_FOLDER: appends "KEY first second libraries peak_MiB".
run_game() {
  local key=$1 folder=$2
  GAME_DIR=$folder bench_start_game '[Settings]\nGameScreen = 0\n' || fail "$key did not start"
  bench_wait_presents 2 60 || fail "$key presented no second frame"
  sleep "$HOLD"
  bench_alive || fail "$key ended early"
  local peak
  peak=$(peak_kib "$XD_GAME_PID")
  echo "$key $(present_ms 1) $(present_ms 2) $(load_ms) $(awk -v p="$peak" 'BEGIN {printf "%.1f", p / 1024}')" |
    tee -a "$RESULTS"
  bench_stop
}

run_minimal() {
  bench_start_minimal 1920 1080 full || fail "the minimal program did not start"
  bench_wait_presents 2 60 || fail "the minimal program presented nothing"
  sleep "$HOLD"
  echo "minimal $(present_ms 1) - $(load_ms) $(awk -v p="$(peak_kib "$XD_GAME_PID")" 'BEGIN {printf "%.1f", p / 1024}')" |
    tee -a "$RESULTS"
  bench_stop
}

run_floor() {
  local line
  line=$("$BASELINE_DIR/bench_decode_floor" "$GAME_DIR/GlimmerdeckData.zelk" 2>"$BENCH_WORK/floor-errors.txt") ||
    fail "decode floor failed: $(cat "$BENCH_WORK/floor-errors.txt")"
  echo "floor $(echo "$line" | sed 's/.*total_ms=\([0-9.]*\).*/\1/') - - - ($line)" | tee -a "$RESULTS"
}

column_median() {
  awk -v k="$1" -v c="$2" '$1 == k {print $c}' "$RESULTS" | median
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "what first_present_ms second_present_ms libraries_ms peak_MiB"
for run in $(seq "$RUNS"); do
  echo "# round $run"
  run_game game "$GAME_DIR"
  [ -z "$BASE_GAME_DIR" ] || run_game base "$BASE_GAME_DIR"
  run_floor
  run_minimal
done

floor=$(column_median floor 2)
minimal=$(column_median minimal 5)
echo
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "median decode floor:             $floor ms"
echo "median minimal program peak:     $minimal MiB"
minimal_first=$(column_median minimal 2)
echo "median minimal exec -> present:  $minimal_first ms ($(ratio "$minimal_first" "$floor") of the floor)"
for key in game base; do
  grep -q "^$key " "$RESULTS" || continue
  first=$(column_median "$key" 2)
  peak=$(column_median "$key" 5)
  echo "$key:"
  echo "  median exec -> first present:    $first ms"
  echo "  median exec -> splash shown:     $(column_median "$key" 3) ms"
  echo "  median exec -> libraries loaded: $(column_median "$key" 4) ms"
  echo "  first present / floor:           $(ratio "$first" "$floor")"
  echo "  median peak memory:              $peak MiB"
  echo "  game's share (peak - minimal):   $(awk -v a="$peak" -v b="$minimal" 'BEGIN {printf "%.1f", a - b}') MiB"
done
