#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A session in a 1280x720 window played with a game controller alone, one that
# only SDL sees: a small library preloaded into the game attaches SDL's virtual
# controller once the game has started SDL's controller subsystem, and presses
# its buttons on command (tests/e2e/VirtualPad.cpp). Start skips the splashes,
# A deals, the d-pad and A turn two cards, B goes back to the menu, B in the
# menu leaves the game running, the controller is unplugged and plugged in
# again, A continues the game; then B, the d-pad and A reach the quit
# question's YES. Every answer is read from the window's pixels; the pointer
# and the keyboard are never touched, and the game ends with status 0.
source "$(dirname "$0")/e2e-preamble.sh" display menu
VIRTUAL_PAD=${VIRTUAL_PAD:-$GAME_DIR/../tests/e2e/libvirtual_pad.so}
[ -f "$VIRTUAL_PAD" ] || fail "no virtual controller library at $VIRTUAL_PAD"

xd_start_display || fail "no display"
game_with_prefs '[Settings]\nLanguage = en_GB\nMusic = 1\nGameScreen = 1\nScreenMode = 1280x720\n'
commands=$(mktemp -d /tmp/glimmerdeck-pad.XXXXXX) || fail "no temporary folder"
XD_TEMP_DIRS+=("$commands")
mkfifo "$commands/pad" || fail "no FIFO"
# Read and write: the open does not wait for the game's end, and the FIFO
# stays open between commands.
exec 7<>"$commands/pad"
pad() { echo "$*" >&7; }
GLIMMER_TEST_PAD="$commands/pad" LD_PRELOAD="$VIRTUAL_PAD" xd_start_game "$GAME_COPY"
W=$(xd_find_window 60) || fail "no window"
s=$XD_GAME_DIR/shots
mkdir -p "$s"
panel_origin 1280 720
pointer_before=$(xdotool getmouselocation | cut -d' ' -f1,2)
# SDL hands a controller's presses only to a game that has the focus.
xd_activate "$W"
xd_wait_drawn "$W" 60 || fail "nothing drawn"
pad plug
# The game opens it at its next pass; a press before that would be half seen.
sleep 1

not_panel() { ! panel_shown "$1"; }
# Share (0..1) of the region's pixels in the ring's light colour.
ring_share() {
  convert "$1" -crop "$2" +repage -alpha off -fuzz 12% -fill black +opaque 'rgb(255,214,90)' \
    -fill white -opaque 'rgb(255,214,90)' -colorspace Gray -format '%[fx:mean]' info:
}
ringed() { greater "$(ring_share "$1" "$2")" 0.3; }
# Cards at 1280x720: 110 pixels square, 120 apart, the first at (165, 5).
# The ring's left band of cell "C R", in the 5 pixels left of the card.
left_band() { set -- $1; echo "3x100+$((165 + 120 * $1 - 4))+$((10 + 120 * $2))"; }
card() { set -- $1; echo "90x90+$((175 + 120 * $1))+$((15 + 120 * $2))"; }
face_up() { greater "$(region_diff "$1" "$(card "$2")" "$1" "$(card "7 5")")" 0.03; }
running() { kill -0 "$XD_GAME_PID" 2>/dev/null; }

# Start skips a splash and does nothing in the menu.
deadline=$((SECONDS + 60))
until xd_screenshot "$W" "$s/menu.ppm" && panel_shown "$s/menu.ppm"; do
  [ "$SECONDS" -ge "$deadline" ] && fail "no menu"
  pad press start
done
pad press a
expect_true "A deals a game" wait_shot "$W" "$s/board.ppm" 20 not_panel "$s/board.ppm"
expect_true "the ring shows on the top-left card" \
  wait_shot "$W" "$s/board-ring.ppm" 10 ringed "$s/board-ring.ppm" "$(left_band "0 0")"
pad press a
expect_true "A turns the top-left card" wait_shot "$W" "$s/turn1.ppm" 10 face_up "$s/turn1.ppm" "0 0"
pad press right
expect_true "the d-pad moves the ring to the next card" \
  wait_shot "$W" "$s/move.ppm" 10 ringed "$s/move.ppm" "$(left_band "1 0")"
pad press a
expect_true "A turns the second card" wait_shot "$W" "$s/turn2.ppm" 10 face_up "$s/turn2.ppm" "1 0"

pad press b
expect_true "B shows the menu" wait_shot "$W" "$s/menu1.ppm" 20 panel_shown "$s/menu1.ppm"
pad press b
pad press start
sleep 2
expect_true "B and Start in the menu leave the game running" running
expect_true "and the menu showing" wait_shot "$W" "$s/menu2.ppm" 5 panel_shown "$s/menu2.ppm"

pad unplug
sleep 1
pad plug
sleep 1
expect_true "unplugging changes nothing" running
# Continue is focused first while a game is in progress.
pad press a
expect_true "A continues the game after the controller came back" \
  wait_shot "$W" "$s/board2.ppm" 20 not_panel "$s/board2.ppm"

pad press b
expect_true "B shows the menu again" wait_shot "$W" "$s/menu3.ppm" 20 panel_shown "$s/menu3.ppm"
# From Continue down past the settings and the credits to Quit.
pad press down
pad press down
pad press down
pad press a
question() { panel_shown "$1" && differs "$1" "$s/menu3.ppm" "$(panel_region)" 0.01; }
expect_true "A on Quit asks the question" wait_shot "$W" "$s/question.ppm" 20 question "$s/question.ppm"
pad press left
pad press a
xd_wait_game 20
expect_eq "$?" "0" "exit status after YES"
expect_eq "$(xdotool getmouselocation | cut -d' ' -f1,2)" "$pointer_before" "the pointer never moved"
finish
