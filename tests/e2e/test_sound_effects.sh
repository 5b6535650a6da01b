#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The sound effects as they reach the sound device, with the music off so that
# nothing else sounds: a click on a card puts a burst into the stream within
# 200 ms; with the settings' switch off the stream stays silent. SDL's disk
# driver records the mix in real time, silence included, so the time from the
# click to the burst is read from the recording itself.
source "$(dirname "$0")/e2e-preamble.sh" display menu cards audio

SOUND=0.005      # RMS of a flick's first 50 ms is well above this; silence is 0
WITHIN=0.2       # seconds from the click to the burst

xd_start_display || fail "no display"
work=$(mktemp -d /tmp/glimmerdeck-effects.XXXXXX) || fail "no temporary folder"
XD_TEMP_DIRS+=("$work")
audio_tool_start
panel_origin 1280 720
not_panel() { ! panel_shown "$1"; }

in_range() {
  [ "$1" -ge "$2" ] && [ "$1" -lt "$3" ]
}

# listen SOUNDS: starts a game with the music off and the effects switched as
# given, clicks the top-left card, then quits. Sets DELAY to how many bytes
# after the click the stream first sounds (-1: not within a second) and LEVEL
# to the RMS of the burst's first 50 ms.
listen() {
  local sounds=$1 audio=$work/audio$1.raw window at
  export SDL_DISKAUDIOFILE=$audio
  game_with_prefs "[Settings]\nMusic = 0\nGameScreen = 1\nScreenMode = 1280x720\nSounds = $sounds\n"
  xd_start_game "$GAME_COPY"
  window=$(xd_find_window 60) || fail "no window"
  to_menu "$window" "$work" || fail "no menu"
  click_menu "$window" 1280 start
  wait_shot "$window" "$work/board$sounds.ppm" 20 not_panel "$work/board$sounds.ppm" || fail "start did not show the board"
  expect_eq "$(audio_tool onset "$audio" 0)" -1 "silent before the click (Sounds = $sounds)"
  at=$(audio_size "$audio")
  # The middle of the top-left card: at 1280x720 the first card lies at (165, 5), 110 square.
  xd_click "$window" 220 60
  audio_wait_size "$audio" $((at + $(audio_bytes_for 1))) 10 || fail "recording stalled after the click"
  DELAY=$(audio_tool onset "$audio" "$at")
  LEVEL=0
  if [ "$DELAY" != -1 ]; then
    LEVEL=$(audio_tool level "$audio" "$DELAY" $((DELAY + $(audio_bytes_for 0.05))))
    DELAY=$((DELAY - at))
  fi
  echo "[${SECONDS}s] Sounds = $sounds: burst $DELAY bytes after the click, RMS $LEVEL"
  xd_key "$window" Escape
  sleep 0.5
  xd_key "$window" Escape
  xd_wait_game 20
  expect_eq "$?" 0 "exit status after Escape twice (Sounds = $sounds)"
  expect_true "Sounds = $sounds kept" grep -q "^Sounds = $sounds\$" "$XD_GAME_DIR/Glimmerdeck.prefs"
}

listen 1
expect_true "a card click sounds within ${WITHIN} s (after $DELAY bytes)" \
  in_range "$DELAY" 0 "$(audio_bytes_for "$WITHIN")"
expect_true "the burst is audible (RMS $LEVEL)" awk -v l="$LEVEL" -v s="$SOUND" 'BEGIN { exit !(l > s) }'
listen 0
expect_eq "$DELAY" -1 "switched off, the click stays silent"
finish
