#!/usr/bin/env bash
# Start-up of the real game under Xvfb (full screen 1920x1080, a first run
# with a fresh HOME) next to its floor: the time from exec to the first
# presented frame, and to the second (the first with the studio splash drawn),
# set beside bench_decode_floor, which only unpacks and decodes every asset of
# the same data pack. Alternated RUNS times (default 5); medians and ratio.
#   scripts/bench/startup.sh          (BUILD_DIR=/tmp/build-bench by default)
set -u
source "$(dirname "$0")/bench-lib.sh"
RUNS=${RUNS:-5}

bench_need "$GAME_DIR/glimmerdeck" "$GAME_DIR/GlimmerdeckData.zelk" "$BASELINE_DIR/bench_decode_floor"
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

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "run first_present_ms second_present_ms libraries_ms floor_ms (unpack pictures music)"
for run in $(seq "$RUNS"); do
  bench_start_game '[Settings]\nGameScreen = 0\n' || fail "the game did not start"
  bench_wait_presents 2 60 || fail "the game presented no frame"
  first=$(present_ms 1) second=$(present_ms 2) libraries=$(load_ms)
  bench_stop
  floor_line=$("$BASELINE_DIR/bench_decode_floor" "$GAME_DIR/GlimmerdeckData.zelk" 2>"$BENCH_WORK/floor-errors.txt") ||
    fail "decode floor failed: $(cat "$BENCH_WORK/floor-errors.txt")"
  floor=$(echo "$floor_line" | sed 's/.*total_ms=\([0-9.]*\).*/\1/')
  echo "$run $first $second $libraries $floor ($floor_line)"
  echo "$run $first $second $libraries $floor" >>"$RESULTS"
done

first=$(awk '{print $2}' "$RESULTS" | median)
second=$(awk '{print $3}' "$RESULTS" | median)
libraries=$(awk '{print $4}' "$RESULTS" | median)
floor=$(awk '{print $5}' "$RESULTS" | median)
echo
echo "median exec -> first present:   $first ms"
echo "median exec -> splash shown:    $second ms"
echo "median exec -> libraries loaded: $libraries ms"
echo "median decode floor:            $floor ms"
echo "first present / floor:          $(ratio "$first" "$floor")"
