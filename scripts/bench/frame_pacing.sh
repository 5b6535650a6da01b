#!/usr/bin/env bash
# Frame pacing of the real game under Xvfb, seen from outside: a preloaded
# shim logs the time of every SDL_RenderPresent. The game runs windowed at
# 1280x720 and full screen at 1920x1080, each for SECONDS (default 10) at the
# menu after SETTLE seconds (the splashes pass by themselves); the minimal SDL
# program at the same sizes runs in the same session as the baseline.
# Prints presented frames per second and the intervals between presents
# (median, 99th percentile, largest, and how many exceeded 25 ms).
#   scripts/bench/frame_pacing.sh     (BUILD_DIR=/tmp/build-bench by default)
# Target: 59.5 to 60.5 fps, median within 0.5 ms of 16.7 ms.
set -u
source "$(dirname "$0")/bench-lib.sh"
SECONDS_MEASURED=${SECONDS_MEASURED:-10}
SETTLE=${SETTLE:-5}

bench_need "$GAME_DIR/glimmerdeck" "$BASELINE_DIR/bench_minimal_sdl"
bench_build_shim
xd_start_display || fail "no display"

# measure LABEL START-FUNCTION ARGS...
measure() {
  local label=$1
  shift
  "$@" || fail "$label did not start"
  bench_wait_presents 1 60 || fail "$label presented nothing"
  sleep "$((SETTLE + SECONDS_MEASURED))"
  bench_alive || fail "$label ended early"
  bench_stop
  printf '%-22s %s\n' "$label" "$(presents_window "$SETTLE" "$SECONDS_MEASURED" | pacing_stats)"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "program                fps median_ms p99_ms max_ms late(>25ms)"
measure "game window 1280x720" bench_start_game '[Settings]\nGameScreen = 1\nScreenMode = 1280x720\n'
measure "minimal window 1280x720" bench_start_minimal 1280 720
measure "game full 1920x1080" bench_start_game '[Settings]\nGameScreen = 0\n'
measure "minimal full 1920x1080" bench_start_minimal 1920 1080 full
