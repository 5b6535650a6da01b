#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# bench_text_sprites on the real SDL platform: the benchmark needs the game
# folder beside itself (it finds its packs and font alias as the game does)
# and a display, so a copy of the game folder gets a copy of the benchmark
# and runs under Xvfb, full screen 1920x1080, a fresh HOME.
# The benchmark must be built with the SDL platform (it then lists
# BM_Sdl... benchmarks); extra arguments go to it.
#   bench/scripts/text_sprites_sdl.sh [--benchmark_repetitions=5 ...]
set -u
source "$(dirname "$0")/bench-lib.sh"
BENCH_EXE=${BENCH_EXE:-$BUILD_DIR/bench/bench_text_sprites}

bench_need "$GAME_DIR/glimmerdeck" "$BENCH_EXE"
"$BENCH_EXE" --benchmark_list_tests | grep -q '^BM_Sdl' ||
  fail "$BENCH_EXE was built without the SDL platform (link it with glimmer_sdl)"
xd_start_display || fail "no display"
copy="$BENCH_WORK/game"
home="$BENCH_WORK/home"
mkdir -p "$copy" && cp -a "$GAME_DIR/." "$copy/" && cp "$BENCH_EXE" "$copy/" && mkdir -p "$home" || fail "no copy of the game folder"
if [ $# -eq 0 ]; then
  set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi
(cd "$copy" && HOME="$home" timeout 600 "./$(basename "$BENCH_EXE")" "$@")
