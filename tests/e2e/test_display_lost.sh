#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The X server goes away under the game (a logout, a crashed server), in a
# window and in full screen: the game ends with status 0, the music switched
# off with m in that session stays off in the preferences written anew, and
# the log's last line says why the run ended.
source "$(dirname "$0")/e2e-preamble.sh" display

for case in window fullscreen; do
  echo "# $case"
  xd_start_display || fail "$case: no display"
  kind=1
  [ "$case" = fullscreen ] && kind=0
  game_with_prefs "[Settings]\\nMusic = 1\\nGameScreen = $kind\\n"
  xd_start_game "$GAME_COPY" /LOG
  W=$(xd_find_window 60) || fail "$case: no window"
  xd_wait_drawn "$W" 60 || fail "$case: nothing drawn in 60 s"
  xd_activate "$W"
  # A screenshot taken after m shows that m has been read: keys go in order.
  xd_key "$W" m s
  xd_wait_for 30 sh -c "ls '$XD_GAME_DIR'/Glimmerdeck\ *.png" || fail "$case: the keys were not read"
  prefs="$XD_GAME_DIR/Glimmerdeck.prefs"
  expect_true "$case: the file still says music on" grep -qx "Music = 1" "$prefs"

  kill "$XD_XVFB_PID"
  xd_wait_game 20
  expect_eq "$?" "0" "$case: exit status once the display is gone"
  expect_true "$case: the music stays off" grep -qx "Music = 0" "$prefs"
  expect_true "$case: the display kind is kept" grep -qx "GameScreen = $kind" "$prefs"
  logs=("$XD_GAME_DIR"/Log\ *.log)
  expect_eq "$(tail -n 1 "${logs[0]}")" "Display connection:${TAB}${TAB}LOST" "$case: the log's last line"
  expect_eq "$(grep -c 'XIO' "$XD_GAME_LOG")" "0" "$case: no fatal IO error from Xlib"
  xd_stop_display
done
finish
