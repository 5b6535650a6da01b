#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# bench_frame_costs on the real SDL platform, full screen 1920x1080 under
# Xvfb + llvmpipe: what each kind of frame costs with the frame cap off. The
# benchmark needs the game folder beside itself, so a copy of the game folder
# gets a copy of it; the window is given the focus once it shows.
#   bench/scripts/frame_costs_sdl.sh
set -u
source "$(dirname "$0")/bench-lib.sh"
BENCH_EXE=${BENCH_EXE:-$BUILD_DIR/bench/bench_frame_costs}

bench_need "$GAME_DIR/glimmerdeck" "$BENCH_EXE"
xd_start_display || fail "no display"
copy="$BENCH_WORK/game"
home="$BENCH_WORK/home"
mkdir -p "$copy" && cp -a "$GAME_DIR/." "$copy/" && cp "$BENCH_EXE" "$copy/" && mkdir -p "$home" || fail "no copy of the game folder"
(cd "$copy" && HOME="$home" timeout 600 "./$(basename "$BENCH_EXE")") &
pid=$!
for _ in $(seq 200); do
  window=$(xdotool search --name '^Glimmerdeck' 2>/dev/null | head -1)
  [ -n "$window" ] && { xdotool windowactivate "$window" 2>/dev/null; break; }
  sleep 0.1
done
wait "$pid"
