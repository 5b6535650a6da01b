#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Frame pacing of the real game under Xvfb, seen from outside: a preloaded
# shim logs the time of every SDL_RenderPresent.
#
# steady: the game runs windowed at 1280x720 and full screen at 1920x1080,
# each for SECONDS_MEASURED (default 10) at the menu after SETTLE seconds (the
# splashes pass by themselves); the minimal SDL program at the same sizes runs
# in the same session as the baseline. Prints presented frames per second and
# the intervals between presents (median, 99th percentile, largest, and how
# many exceeded 25 ms). Target: 59.5 to 60.5 fps, median within 0.5 ms of 16.7 ms.
#
# session: the game full screen at 1920x1080 played by session_driver.py as a
# player would (a deal, 16 board <-> menu round trips, a language change, a
# whole game to its last pair and the well-done fade, menu <-> settings <->
# credits), SESSION_ROUNDS times (default 1), each followed by the minimal
# program full screen for as long as the session took. Prints the intervals
# of the whole session and of each segment (session_report.py): the intervals
# that overlap one of the driver's screen grabs are left out, and the 100 ms
# pause of the game's full-screen click handlers is shown apart. Then the peak
# memory of both and the game's own share. SESSION_SEED (default 1217) is the
# deal's GLIMMERDECK_SEED; SESSION_SHOTS=DIR keeps the driver's grabs there.
# Targets: no interval over 34 ms, 99th percentile at most 20 ms, own memory
# share (game VmHWM - minimal VmHWM) at most 64 MiB.
#
#   bench/scripts/frame_pacing.sh [steady|session|all]   (default all;
#                                 BUILD_DIR=/tmp/build-bench by default)
set -u
source "$(dirname "$0")/bench-lib.sh"
SECONDS_MEASURED=${SECONDS_MEASURED:-10}
SETTLE=${SETTLE:-5}
SESSION_ROUNDS=${SESSION_ROUNDS:-1}
SESSION_SEED=${SESSION_SEED:-1217}
PARTS=${1:-all}
case $PARTS in
  steady | session | all) ;;
  *) fail "usage: frame_pacing.sh [steady|session|all]" ;;
esac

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

steady() {
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "program                fps median_ms p99_ms max_ms late(>25ms)"
  measure "game window 1280x720" bench_start_game '[Settings]\nGameScreen = 1\nScreenMode = 1280x720\n'
  measure "minimal window 1280x720" bench_start_minimal 1280 720
  measure "game full 1920x1080" bench_start_game '[Settings]\nGameScreen = 0\n'
  measure "minimal full 1920x1080" bench_start_minimal 1920 1080 full
}

# One round of the scripted session, then the minimal program for as long.
session_round() {
  local round=$1 marks="$BENCH_WORK/session-marks-$1.txt" window game_log game_peak span minimal_peak
  local started=$SECONDS load
  load=$(cut -d' ' -f1-3 /proc/loadavg) # before the round adds its own
  GLIMMERDECK_SEED=$SESSION_SEED bench_start_game '[Settings]\nLanguage = en_GB\nMusic = 1\nGameScreen = 0\n' ||
    fail "the game did not start"
  window=$(xd_find_window 30) || fail "no game window"
  [ -n "${SESSION_SHOTS:-}" ] && mkdir -p "$SESSION_SHOTS/$round"
  SESSION_SHOTS=${SESSION_SHOTS:+$SESSION_SHOTS/$round} SESSION_GAME_PID=$XD_GAME_PID \
    python3 "$BENCH_DIR/session_driver.py" "$window" "$BENCH_PRESENTS" "$marks" 1920 1080 ||
    fail "the session did not run to its end (seed $SESSION_SEED; the game $(bench_alive && echo runs || echo ended);" \
      "last marks: $(grep -v '^shot\|^input' "$marks" | tail -n 2 | paste -sd' ')" \
      "last input: $(grep '^input' "$marks" | tail -n 1))"
  bench_alive || fail "the game ended during the session"
  game_peak=$(peak_kib "$XD_GAME_PID")
  game_log=$BENCH_PRESENTS
  bench_stop
  echo "# session round $round, load average before it $load, $((SECONDS - started)) s with start-up"
  python3 "$BENCH_DIR/session_report.py" "$game_log" "$marks" "game full 1920x1080" || fail "no session report"
  span=$(awk '$1 == "segment" {t[++n] = $4} END {printf "%d", (t[n] - t[1]) / 1e9 + 0.5}' "$marks")
  bench_start_minimal 1920 1080 full || fail "the minimal program did not start"
  bench_wait_presents 1 60 || fail "the minimal program presented nothing"
  sleep "$((SETTLE + span))"
  bench_alive || fail "the minimal program ended early"
  minimal_peak=$(peak_kib "$XD_GAME_PID")
  bench_stop
  python3 "$BENCH_DIR/session_report.py" --plain "$BENCH_PRESENTS" "minimal full 1920x1080" "$SETTLE" "$span"
  awk -v g="$game_peak" -v m="$minimal_peak" 'BEGIN {
    printf "peak memory (VmHWM): game %.1f MiB, minimal %.1f MiB, own share %.1f MiB (target at most 64)\n",
      g / 1024, m / 1024, (g - m) / 1024 }'
  echo
}

[ "$PARTS" = session ] || steady
if [ "$PARTS" != steady ]; then
  [ "$PARTS" = all ] && echo
  for round in $(seq "$SESSION_ROUNDS"); do session_round "$round"; done
fi
