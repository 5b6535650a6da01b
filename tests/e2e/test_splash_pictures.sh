#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# In a 1280x720 window the studio splash, the game splash (after Space) and
# the board (after Space to the menu and a click on start) each show a
# picture: bright, different from each other, and the splashes are the two
# logos of the data pack scaled to the window.
source "$(dirname "$0")/e2e-preamble.sh" display menu

xd_start_display || fail "no display"
game_with_prefs '[Settings]\nGameScreen = 1\nScreenMode = 1280x720\n'
xd_start_game "$GAME_COPY"
W=$(xd_find_window 60) || fail "no window"
shots=$XD_GAME_DIR/shots
mkdir -p "$shots"
panel_origin 1280 720

# The splash covers the whole window, so compare all of it; the snow and the
# board under the menu change little against a change of scene.
whole=1280x720+0+0

# The first picture drawn is the studio splash (101 frames, so poll quickly).
wait_shot "$W" "$shots/studio.ppm" 20 bright_picture "$shots/studio.ppm" || fail "the studio splash stayed black"
xd_activate "$W"
xd_key "$W" space
wait_shot "$W" "$shots/game.ppm" 20 differs "$shots/game.ppm" "$shots/studio.ppm" "$whole" 0.05 ||
  fail "Space did not leave the studio splash"
xd_key "$W" space
wait_shot "$W" "$shots/menu.ppm" 20 panel_shown "$shots/menu.ppm" || fail "Space did not lead to the menu"
click_menu "$W" 1280 start
wait_shot "$W" "$shots/board.ppm" 20 differs "$shots/board.ppm" "$shots/menu.ppm" "$(panel_region)" 0.05 ||
  fail "start did not show the board"

for scene in studio game board; do
  value=$(brightness "$shots/$scene.ppm")
  expect_true "the $scene picture is bright ($value)" greater "$value" 0.08
done
expect_true "studio and game splashes differ" differs "$shots/studio.ppm" "$shots/game.ppm" "$whole" 0.05
expect_true "game splash and board differ" differs "$shots/game.ppm" "$shots/board.ppm" "$whole" 0.05
expect_true "studio splash and board differ" differs "$shots/studio.ppm" "$shots/board.ppm" "$whole" 0.05

# Each splash is its own logo fitted to the window, not the other one (so
# neither was taken after the splash timers had moved on).
convert "$ASSETS/logo qfw.png" -resize 1280x720! "$shots/qfw.ppm" || fail "no studio logo in $ASSETS"
convert "$ASSETS/logo gk.png" -resize 1280x720! "$shots/gk.ppm" || fail "no game logo in $ASSETS"
closer() { greater "$(img_diff "$1" "$3" "$whole")" "$(img_diff "$1" "$2" "$whole")"; }
expect_true "the studio splash is the studio logo" closer "$shots/studio.ppm" "$shots/qfw.ppm" "$shots/gk.ppm"
expect_true "the game splash is the game logo" closer "$shots/game.ppm" "$shots/gk.ppm" "$shots/qfw.ppm"
expect_true "the studio splash matches its logo closely" alike "$shots/studio.ppm" "$shots/qfw.ppm" "$whole" 0.03
expect_true "the game splash matches its logo closely" alike "$shots/game.ppm" "$shots/gk.ppm" "$whole" 0.03

xd_close "$W"
xd_wait_game 20
expect_eq "$?" "0" "exit status after a close request"
finish
