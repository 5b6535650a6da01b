#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Full screen at 1920x1080 as a player uses it: the pointer goes where the
# desktop's pointer is put (absolute moves), a press held for 400 ms acts once
# (New Game deals and turns no card; the music box flips once), and every way
# out saves: the window manager's close request and SIGTERM end the game with
# status 0 and the preferences written. Under a UTF-8 locale the window is
# found by its name.
source "$(dirname "$0")/e2e-preamble.sh" display menu cards
export LANG=C.UTF-8

CARDS_W=1920
CARDS_H=1080
panel_origin "$CARDS_W" "$CARDS_H"
cards_layout

# A press as a hand makes it: to an absolute place, down, held, up.
press() {
  timeout "$XD_TIMEOUT" xdotool mousemove "$1" "$2" mousedown "${3:-1}" sleep 0.4 mouseup "${3:-1}"
}

xd_start_display || fail "no display"
work=$(mktemp -d /tmp/glimmerdeck-fullinput.XXXXXX) || fail "no temporary folder"
XD_TEMP_DIRS+=("$work")
xd_start_game "$GAME_DIR"
W=$(xd_find_window 60) || fail "no window"
named=$(timeout 20 xdotool search --name '^Glimmerdeck' 2>/dev/null | head -n 1)
expect_eq "$named" "$W" "the window is found by its name under C.UTF-8"
expect_eq "$(xprop -id "$W" WM_NAME | sed 's/ = .*//')" "WM_NAME(STRING)" "WM_NAME has a standard type"
to_menu "$W" "$work" || fail "no menu"
cards_tool_start "$W"

# New Game, 25 pixels left of its centre: on the text, and over a card of the
# board below, which the press would turn if it reached the board as well.
start_x=$((CARDS_W / 2 - 25))
start_y=$(menu_entry_y start)
cell=$(cards_cell_at "$start_x" "$start_y") || fail "no card lies under New Game at $start_x,$start_y"
press "$start_x" "$start_y"
deadline=$((SECONDS + 20))
backs=""
until [ "$backs" = 48 ]; do
  [ "$SECONDS" -ge "$deadline" ] && break
  sleep 0.3
  backs=$(cards_tool back)
done
expect_eq "$backs" "48" "a 400 ms press on New Game deals a board with no card turned"
expect_eq "$(cards_tool look "$cell")" "back" "the card under the press (cell $cell) shows its back"

# The right button held leaves the board once; the settings open by pointer.
press 300 300 3
wait_shot "$W" "$work/menu.ppm" 20 panel_shown "$work/menu.ppm" || fail "the right button did not show the menu"
press $((CARDS_W / 2)) "$(menu_entry_y settings)"
wait_shot "$W" "$work/settings.ppm" 20 differs "$work/settings.ppm" "$work/menu.ppm" "$(panel_region)" 0.01 ||
  fail "the settings did not open"
box="30x30+$((MX + 264))+$((MY + 265))"
press $((MX + 279)) $((MY + 280))
wait_shot "$W" "$work/box.ppm" 10 differs "$work/box.ppm" "$work/settings.ppm" "$box" 0.05 ||
  fail "the music box did not change"
press $((MX + 115)) $((MY + 600))
wait_shot "$W" "$work/back.ppm" 20 alike "$work/back.ppm" "$work/menu.ppm" "$(panel_region)" 0.01 ||
  fail "OK did not return to the menu"

xd_close "$W"
xd_wait_game 20
expect_eq "$?" "0" "exit status after the close request"
prefs="$XD_HOME/.Quillfen/Glimmerdeck/Glimmerdeck.prefs"
expect_eq "$(grep -a '^Music = ' "$prefs")" "Music = 0" "the held music box flipped once, and the close request saved it"

# A second run ends by SIGTERM, as a logout would end it.
game_with_prefs '[Settings]\nMusic = 1\nGameScreen = 0\n'
xd_start_game "$GAME_COPY"
W=$(xd_find_window 60) || fail "no window on the second start"
xd_wait_drawn "$W" 60 || fail "no picture on the second start"
rm -f "$XD_GAME_DIR/Glimmerdeck.prefs"
kill -TERM "$XD_GAME_PID"
xd_wait_game 20
expect_eq "$?" "0" "exit status after SIGTERM"
expect_true "SIGTERM wrote the preferences" grep -q '^Music = 1' "$XD_GAME_DIR/Glimmerdeck.prefs"

# A 1280x720 window on a display that lists only 1920x1080: the size control
# starts at the window's own size and moves to the next usual size.
game_with_prefs '[Settings]
GameScreen = 1
ScreenMode = 1280x720
'
xd_start_game "$GAME_COPY"
W=$(xd_find_window 60) || fail "no window on the third start"
panel_origin 1280 720
to_menu "$W" "$work" || fail "no menu in the window"
click_menu "$W" 1280 settings
wait_shot "$W" "$work/wsettings.ppm" 20 differs "$work/wsettings.ppm" "$work/menu.ppm" "$(panel_region)" 0.01 ||
  fail "the settings did not open in the window"
click_settings "$W" size-right
expect_true "the right size arrow moves the size" \
  wait_shot "$W" "$work/wsize.ppm" 10 differs "$work/wsize.ppm" "$work/wsettings.ppm" "$(size_region)" 0.01
click_settings "$W" ok
reopened_at_1280x800() {
  local w
  w=$(xdotool search --onlyvisible --classname glimmerdeck 2>/dev/null | head -n 1)
  [ -n "$w" ] && [ "$(window_size "$w")" = 1280x800 ]
}
xd_wait_for 30 reopened_at_1280x800
expect_eq "$?" "0" "OK reopens the window at 1280x800, the next size after 1280x720"
W=$(xd_find_window 20) || fail "no window after the reopening"
xd_close "$W"
xd_wait_game 20
expect_eq "$?" "0" "exit status after closing the reopened window"
expect_true "the new size is saved" grep -q '^ScreenMode = 1280x800' "$XD_GAME_DIR/Glimmerdeck.prefs"
finish
