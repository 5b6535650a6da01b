#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Full screen on a 3840x2160 display: the menu's panel is twice as large, 1356
# wide as the pixels show, its header is the data pack's 2x picture, a click on
# Settings where it stands at that size opens the settings and OK closes them.
# A 1920x1080 window on the same display keeps the panel of today.
source "$(dirname "$0")/e2e-preamble.sh" display menu

export XD_SCREEN=3840x2160x24
xd_start_display || fail "no display"
shots=$(mktemp -d /tmp/glimmerdeck-big.XXXXXX) || fail "no temporary folder"
XD_TEMP_DIRS+=("$shots")

# panel_red_run FILE Y: the first x and the width of the run of the panel's
# body colour (exactly RGB 191,4,0) along row Y.
panel_red_run() {
  convert "$1" -crop "x1+0+$2" +repage -depth 8 txt:- |
    awk -F'[,:]' '/#BF0400/ { if (first == "") first = $1; last = $1 } END { print first, last - first + 1 }'
}

# The panel's header at scale SCALE (1 or 2) is the data pack's picture at that scale.
header_shown() {
  local file=$1 scale=$2 picture=$ASSETS/menu.png
  [ "$scale" -eq 2 ] && picture="$ASSETS/menu@2x.png"
  local diff
  diff=$(region_diff "$file" "$((600 * scale))x$((60 * scale))+$((MX + 39 * scale))+$((MY + 40 * scale))" \
    "$picture" "$((600 * scale))x$((60 * scale))+$((39 * scale))+$((40 * scale))") || return 1
  ! greater "$diff" 0.02
}

# Space through the splashes until the header shows at the scale.
to_big_menu() {
  local window=$1 scale=$2 deadline=$((SECONDS + 90))
  xd_activate "$window"
  xd_wait_drawn "$window" 60 || return 1
  while [ "$SECONDS" -lt "$deadline" ]; do
    xd_screenshot "$window" "$shots/menu.ppm" && header_shown "$shots/menu.ppm" "$scale" && return 0
    xd_key "$window" space
  done
  return 1
}

xd_start_game "$GAME_DIR"
W=$(xd_find_window 60) || fail "no window"
expect_eq "$(window_size "$W")" "3840x2160" "full screen at the desktop's size"
# The panel is 1356 x 1280 at 2x, centred.
MX=$(((3840 - 1356) / 2))
MY=$(((2160 - 1280) / 2))
to_big_menu "$W" 2 || fail "no menu at twice the size"
mv "$shots/menu.ppm" "$shots/big-menu.ppm"
# Below Quit, the body's red runs between the 40-pixel frames: 1356 - 80 wide.
read -r red_x red_width <<<"$(panel_red_run "$shots/big-menu.ppm" $((MY + 1200)))"
expect_eq "$red_x" "$((MX + 40))" "the panel's body starts 40 inside its left edge"
expect_eq "$((red_width + 80))" "1356" "the panel is 1356 wide"

# Settings' entry: 160 high from 620 below the panel's top; its middle.
xd_click "$W" 1920 $((MY + 700))
settings_shown() {
  differs "$1" "$shots/big-menu.ppm" "1356x1280+$MX+$MY" 0.01 && header_shown "$1" 2
}
wait_shot "$W" "$shots/settings.ppm" 20 settings_shown "$shots/settings.ppm" || fail "Settings did not open"
# OK: 200 inside the panel's left edge, 1160 below its top, 80 high; "OK" is narrow.
xd_click "$W" $((MX + 200 + 20)) $((MY + 1160 + 40))
menu_again() {
  alike "$1" "$shots/big-menu.ppm" "1356x1280+$MX+$MY" 0.01
}
wait_shot "$W" "$shots/closed.ppm" 20 menu_again "$shots/closed.ppm" || fail "OK did not close the settings"
xd_key "$W" Escape
xd_wait_game 30
expect_eq "$?" "0" "exit status after Escape"

# A 1920x1080 window: the panel of today, 678 wide with its 1x picture.
game_with_prefs '[Settings]\nGameScreen = 1\nScreenMode = 1920x1080\n'
xd_start_game "$GAME_COPY"
W=$(xd_find_window 60) || fail "no window on the second start"
expect_eq "$(window_size "$W")" "1920x1080" "the window's size"
panel_origin 1920 1080
to_big_menu "$W" 1 || fail "no menu in the window"
read -r red_x red_width <<<"$(panel_red_run "$shots/menu.ppm" $((MY + 600)))"
expect_eq "$red_x" "$((MX + 20))" "the body starts 20 inside the panel"
expect_eq "$((red_width + 40))" "678" "the panel is 678 wide"
xd_key "$W" Escape
xd_wait_game 30
expect_eq "$?" "0" "exit status of the window"
finish
