#!/usr/bin/env bash
# A first run in full screen: the window fills the desktop with the game's
# title, Escape leads through the splashes to the menu and quits with status 0,
# and the preferences file appears in the new hidden folder with its exact bytes.
# In a window, a close request through the window manager ends the game the
# same way (full screen reads no window events).
set -u
source "$HARNESS"
. "$(dirname "$0")/e2e-lib.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null

xd_start_display || fail "no display"
xd_start_game "$GAME_DIR"
W=$(xd_find_window 60) || fail "no window"
geometry=$(xwininfo -id "$W" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
expect_eq "$geometry" "1920x1080" "full screen at the desktop's size"
title=$(xprop -id "$W" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//')
expect_eq "$title" "Glimmerdeck 1.0.0.3 - Harrowlight (quillfen.example/glimmerdeck)" "window title"
xd_activate "$W"
# Keys are read once a frame: space them well apart so each counts.
xd_key "$W" Escape; sleep 1
xd_key "$W" Escape; sleep 1
xd_key "$W" Escape
xd_wait_game 20
expect_eq "$?" "0" "exit status after Escape"
prefs="$XD_HOME/.Quillfen/Glimmerdeck/Glimmerdeck.prefs"
expect_eq "$(stat -c %a "$XD_HOME/.Quillfen")" "700" "studio folder mode"
expect_eq "$(stat -c %a "$XD_HOME/.Quillfen/Glimmerdeck")" "700" "game folder mode"
expected=$(printf '\xef\xbb\xbf\n; Glimmerdeck 1.0 Preferences\n[Settings]\nLanguage = en_GB\nMusic = 1\nGameScreen = 0\nScreenMode = 1280x720\n' | od -An -tx1)
expect_eq "$(od -An -tx1 <"$prefs")" "$expected" "preferences bytes"

# The close request from the window manager quits from the splash already.
game_with_prefs '[Settings]\nGameScreen = 1\n'
xd_start_game "$GAME_COPY"
W=$(xd_find_window 60) || fail "no window on the second start"
sleep 0.5
xd_close "$W"
xd_wait_game 20
expect_eq "$?" "0" "exit status after a close request"
finish
