#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The player's photos as a deck, on the real photo facility and sprites:
# bench_photos on its own display. It makes 24 JPEGs of 4000x3000 (once,
# when PHOTOS names a folder to keep them in) and prints medians and ratios of
#   (a) 24 faces with an empty cache against `djpeg -scale 1/8` on the same
#       files one after another (target: ours not slower),
#   (b) 24 faces from the cache against the 24 winter faces loaded from the
#       data pack as the game loads them (target: at most 1.2x),
#   (c) peak memory of a process with each deck (target: at most 32 MiB more).
#   bench/scripts/photos.sh       (BUILD_DIR=/tmp/build-bench by default)
# RUNS sets the rounds (default 7); PHOTOS keeps the generated pictures.
set -u
source "$(dirname "$0")/bench-lib.sh"
RUNS=${RUNS:-7}
PHOTOS=${PHOTOS:-}

bench_need "$BUILD_DIR/bench/bench_photos" "$GAME_DIR/GlimmerdeckData.zelk"
command -v djpeg >/dev/null || fail "djpeg is missing (scripts/install-deps.sh installs libjpeg-turbo-progs)"
xd_start_display || fail "no display"
args=(--runs "$RUNS")
[ -n "$PHOTOS" ] && args+=(--photos "$PHOTOS")
"$BUILD_DIR/bench/bench_photos" "${args[@]}" "$GAME_DIR/GlimmerdeckData.zelk" || fail "bench_photos failed"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
