#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The "s" key in a 1280x720 window: nothing while the key is held, one file on
# its release, named "Glimmerdeck DD-MM-YYYY HH-MM-SS.png" after the moment of
# saving, in the game's folder (a preferences file lies there). The picture is
# an 8-bit RGBA PNG of the window's size showing what the window shows (the
# menu over the dimmed board), and the log has one "Saving screenshot" OK line.
source "$(dirname "$0")/e2e-preamble.sh" display cards
CARDS_W=1280
CARDS_H=720

xd_start_display || fail "no display"
work=$(mktemp -d /tmp/glimmerdeck-shot.XXXXXX) || fail "no temporary folder"
XD_TEMP_DIRS+=("$work")
game_with_prefs '[Settings]\nGameScreen = 1\nScreenMode = 1280x720\n'
xd_start_game "$GAME_COPY" /LOG
W=$(xd_find_window 60) || fail "no window (display $(xdpyinfo >/dev/null 2>&1 && echo up || echo gone), game $(kill -0 "$XD_GAME_PID" 2>/dev/null && echo running || echo ended))"
xd_activate "$W"
wait_menu "$W" "$work/screen.png" 30 || fail "no menu within 30 s"

screenshots() {
  find "$XD_GAME_DIR" -maxdepth 1 -name 'Glimmerdeck *.png' -printf '%f\n'
}
expect_eq "$(screenshots)" "" "no screenshot before the key"

xdotool keydown --window "$W" s
sleep 1
expect_eq "$(screenshots)" "" "no screenshot while s is held"
before=$(date +%s)
xdotool keyup --window "$W" s
deadline=$((SECONDS + 10))
until [ -n "$(screenshots)" ]; do
  [ "$SECONDS" -ge "$deadline" ] && fail "no screenshot 10 s after releasing s"
  sleep 0.1
done
after=$(date +%s)
# The menu stands still but for the snow: the window now shows what was saved.
xd_screenshot "$W" "$work/window.png" || fail "cannot capture the window"
sleep 1
expect_eq "$(screenshots | wc -l)" 1 "one screenshot for one release"

name=$(screenshots | head -n 1)
shot="$XD_GAME_DIR/$name"
expect_true "file name '$name' has the date pattern" \
  sh -c "printf '%s' '$name' | grep -Eq '^Glimmerdeck [0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}-[0-9]{2}-[0-9]{2}\.png$'"
stamp=$(printf '%s' "$name" | sed -E 's/^Glimmerdeck ([0-9]{2})-([0-9]{2})-([0-9]{4}) ([0-9]{2})-([0-9]{2})-([0-9]{2})\.png$/\3-\2-\1 \4:\5:\6/')
saved=$(date -d "$stamp" +%s 2>/dev/null || echo 0)
expect_true "time stamp $stamp is the moment of the release" \
  [ "$saved" -ge "$before" -a "$saved" -le "$after" ]
expect_eq "$(identify -format '%wx%h' "$shot")" "1280x720" "picture of the window's size"
# PNG header: bit depth and colour type (6 is RGBA).
expect_eq "$(od -An -tu1 -j24 -N2 "$shot" | tr -s ' ')" " 8 6" "8-bit RGBA PNG"
convert "$shot" -background black -flatten "$work/flat.png"
level=$(brightness "$work/flat.png")
expect_true "the picture shows the scene (brightness $level)" awk -v b="$level" 'BEGIN { exit !(b > 0.1) }'
# Snow alone differs by about 0.005; the bare board would differ by 0.2.
error=$(compare -metric MAE "$work/flat.png" "$work/window.png" null: 2>&1 | sed -E 's/.*\((.*)\)/\1/')
expect_true "the picture is what the window shows (mean error $error)" awk -v e="$error" 'BEGIN { exit !(e ~ /^[0-9.e-]+$/ && e < 0.05) }'

xd_key "$W" Escape
xd_wait_game 20
expect_eq "$?" 0 "exit status after Escape in the menu"
log=$(find "$XD_GAME_DIR" -maxdepth 1 -name 'Log *.log' | head -n 1)
expect_eq "$(grep -c $'^Saving screenshot:\t\tOK$' "$log")" 1 "one Saving screenshot OK line in the log"
finish
