#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A session in a 1280x720 window, with the mouse as a person plays: start a
# game, turn cards, leave for the menu and continue with the board as it was;
# open and leave the credits and the settings; change the language (the menu
# texts change); switch the display to borderless and back to a window with
# the display-kind arrows (the window reopens each time); quit through the
# question. The preferences then hold the new language and the window.
source "$(dirname "$0")/e2e-preamble.sh" display menu

xd_start_display || fail "no display"
game_with_prefs '[Settings]\nLanguage = en_GB\nGameScreen = 1\nScreenMode = 1280x720\n'
xd_start_game "$GAME_COPY" /LOG
W=$(xd_find_window 60) || fail "no window"
s=$XD_GAME_DIR/shots
mkdir -p "$s"
panel_origin 1280 720
to_menu "$W" "$s" || fail "no menu"
cp "$s/menu.ppm" "$s/menu0.ppm"
not_panel() { ! panel_shown "$1"; }

# Cards at 1280x720: 110 pixels square, 120 apart, the first at (165, 5).
# Cells are "C R"; a card's inner square is clear of its shadow and corners.
card() { set -- $1; echo "90x90+$((175 + 120 * $1))+$((15 + 120 * $2))"; }
click_card() { set -- $1; xd_click "$W" $((220 + 120 * $1)) $((60 + 120 * $2)); }
# The bottom-right card is never turned: it shows the back.
face_down() { ! greater "$(region_diff "$1" "$(card "$2")" "$1" "$(card "7 5")")" 0.03; }
face_up() { ! face_down "$@"; }
# Where each card's picture was seen first: "FILE REGION" by cell.
declare -A picture
shown() { set -- "$1" "$2" ${picture[$3]}; ! greater "$(region_diff "$1" "$(card "$2")" "$3" "$4")" 0.03; }
# state FILE CELL [AS]: down (the back), up (the picture of cell AS, by
# default its own) or gone (neither: the cell is empty, or fading).
state() {
  if face_down "$1" "$2"; then
    echo down
  elif shown "$1" "$2" "${3:-$2}"; then
    echo up
  else
    echo gone
  fi
}
# Turns the card at CELL and waits until it shows something else than its back.
# The game ignores clicks while a found pair fades, so, as a person would, it
# clicks again when the card has not turned after a moment.
shots=0
turn() {
  shots=$((shots + 1))
  local file=$s/turn$shots.ppm deadline=$((SECONDS + 10))
  until click_card "$1" && wait_shot "$W" "$file" 3 face_up "$file" "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
  done
  [ -n "${picture[$1]:-}" ] || picture[$1]="$file $(card "$1")"
}
same_picture() { shown "${picture[$1]%% *}" "$1" "$2"; }
# settle FIRST SECOND: waits until the pair is face down again or, when the
# pictures match, gone. Two different pictures seen together are a mismatch;
# if the first card no longer showed its picture when the second was seen,
# the pair was already fading.
settled() { [ "$(state "$1" "$2")/$(state "$1" "$3" "$2")" = "$4" ]; }
settle() {
  local expected=gone/gone
  if ! same_picture "$1" "$2" && [ "$(state "${picture[$2]%% *}" "$1")" = up ]; then
    expected=down/down
  fi
  wait_shot "$W" "$s/settled.ppm" 20 settled "$s/settled.ppm" "$1" "$2" "$expected"
}

click_menu "$W" 1280 start
wait_shot "$W" "$s/board.ppm" 20 not_panel "$s/board.ppm" || fail "start did not show the board"
expect_true "a new board shows every card face down" eval 'face_down "$s/board.ppm" "0 0" && face_down "$s/board.ppm" "1 0" && face_down "$s/board.ppm" "6 5"'

# Turn two cards; then, as a person would, take the second card of the next
# pair among those seen when its picture was there. The deal is random (a
# fixed seed would not fix it: the snow behind the menu draws from the same
# generator for as long as the menu is up).
expect_true "the first card turns" turn "0 0"
# A mismatched pair stays up for 82 frames: look at once.
expect_true "the second card turns" turn "1 0"
expect_true "the first pair turns back, or leaves if it matched" settle "0 0" "1 0"
expect_true "the third card turns" turn "2 0"
partner="3 0"
for seen in "0 0" "1 0"; do
  [ "$(state "$s/settled.ppm" "$seen")" = down ] && same_picture "2 0" "$seen" && partner=$seen
done
expect_true "the fourth card turns ($partner)" turn "$partner"
expect_true "the second pair turns back, or leaves if it matched" settle "2 0" "$partner"
expect_true "a single card turns" turn "4 0"
xd_screenshot "$W" "$s/before.ppm"
# Each card against its own picture, the second of a pair against the first's.
board() {
  echo "$(state "$1" "0 0") $(state "$1" "1 0" "0 0") $(state "$1" "2 0") $(state "$1" "$partner" "2 0") $(state "$1" "4 0")"
}
before=$(board "$s/before.ppm")
echo "cards (0 0) (1 0) (2 0) ($partner) (4 0): $before"

# Right click leaves for the menu; continue comes back to the same board.
xd_click "$W" 640 360 3
expect_true "right click shows the menu" wait_shot "$W" "$s/menu.ppm" 20 panel_shown "$s/menu.ppm"
continue_entry="500x80+390+$((MY + 230))"
expect_true "the continue entry is no longer grey" differs "$s/menu.ppm" "$s/menu0.ppm" "$continue_entry" 0.01
click_menu "$W" 1280 continue
expect_true "continue shows the board" wait_shot "$W" "$s/again.ppm" 20 not_panel "$s/again.ppm"
expect_eq "$(board "$s/again.ppm")" "$before" "the cards as they were"
expect_eq "$(state "$s/again.ppm" "4 0")" "up" "the single card is still up"

# The credits and the settings, each left with its own button.
xd_click "$W" 640 360 3
wait_shot "$W" "$s/menu.ppm" 20 panel_shown "$s/menu.ppm" || fail "no menu after a right click"
panel=$(panel_region)
click_menu "$W" 1280 credits
expect_true "the credits open" wait_shot "$W" "$s/credits.ppm" 20 differs "$s/credits.ppm" "$s/menu.ppm" "$panel" 0.01
xd_click "$W" 640 $((MY + 560))
expect_true "OK leaves the credits" wait_shot "$W" "$s/back.ppm" 20 alike "$s/back.ppm" "$s/menu.ppm" "$panel" 0.005
click_menu "$W" 1280 settings
expect_true "the settings open" wait_shot "$W" "$s/settings.ppm" 20 differs "$s/settings.ppm" "$s/menu.ppm" "$panel" 0.01
expect_true "credits and settings differ" differs "$s/settings.ppm" "$s/credits.ppm" "$panel" 0.01
click_settings "$W" cancel
expect_true "CANCEL leaves the settings" wait_shot "$W" "$s/back.ppm" 20 alike "$s/back.ppm" "$s/menu.ppm" "$panel" 0.005

# The next language and OK: the menu comes back in that language.
language=$(language_region)
click_menu "$W" 1280 settings
wait_shot "$W" "$s/settings.ppm" 20 differs "$s/settings.ppm" "$s/menu.ppm" "$panel" 0.01 || fail "the settings did not open"
click_settings "$W" language-right
expect_true "the right arrow shows the next language" \
  wait_shot "$W" "$s/next.ppm" 20 differs "$s/next.ppm" "$s/settings.ppm" "$language" 0.01
click_settings "$W" ok
# Neither the English menu nor the settings still on screen.
retold() { panel_shown "$1" && differs "$1" "$s/menu.ppm" "$panel" 0.01 && differs "$1" "$s/next.ppm" "$panel" 0.01; }
expect_true "the menu comes back in the new language" wait_shot "$W" "$s/menu2.ppm" 20 retold "$s/menu2.ppm"

# The display-kind row: one step right is borderless, at the desktop's size.
display="280x30+$((MX + 294))+$((MY + 350))"
click_menu "$W" 1280 settings
wait_shot "$W" "$s/settings.ppm" 20 differs "$s/settings.ppm" "$s/menu2.ppm" "$panel" 0.01 || fail "the settings did not open"
click_settings "$W" display-right
expect_true "the display kind changes" wait_shot "$W" "$s/kind.ppm" 20 differs "$s/kind.ppm" "$s/settings.ppm" "$display" 0.01
click_settings "$W" ok
# The window is closed and opened anew.
reopened() { local w; w=$(xd_find_window 2) && [ "$(window_size "$w")" = "$1" ] && echo "$w"; }
B=$(xd_wait_for 30 reopened 1920x1080 && reopened 1920x1080) || fail "no borderless window"
expect_true "a new window" test "$B" != "$W"
expect_eq "$(window_size "$B")" "1920x1080" "borderless at the desktop's size"
expect_eq "$(frame_extents "$B")" "0, 0, 0, 0" "borderless: no frame"
panel_origin 1920 1080
xd_activate "$B"
expect_true "the menu shows after the reopening" wait_shot "$B" "$s/menu3.ppm" 30 panel_shown "$s/menu3.ppm"

# One step left is a window again, framed, at the window size.
click_menu "$B" 1920 settings
wait_shot "$B" "$s/settings.ppm" 20 differs "$s/settings.ppm" "$s/menu3.ppm" "$(panel_region)" 0.01 ||
  fail "the settings did not open in borderless display"
click_settings "$B" display-left
display="280x30+$((MX + 294))+$((MY + 350))"
expect_true "the display kind changes back" wait_shot "$B" "$s/kind.ppm" 20 differs "$s/kind.ppm" "$s/settings.ppm" "$display" 0.01
click_settings "$B" ok
W=$(xd_wait_for 30 reopened 1280x720 && reopened 1280x720) || fail "no window after the switch back"
expect_true "a new window again" test "$W" != "$B"
expect_eq "$(window_size "$W")" "1280x720" "windowed at the window size"
expect_true "windowed: framed ($(frame_extents "$W"))" eval '[ "$(frame_extents "$W")" != "0, 0, 0, 0" ] && [ -n "$(frame_extents "$W")" ]'
panel_origin 1280 720
xd_activate "$W"
expect_true "the menu shows after the second reopening" wait_shot "$W" "$s/menu4.ppm" 30 panel_shown "$s/menu4.ppm"
expect_true "the menu keeps the new language" alike "$s/menu4.ppm" "$s/menu2.ppm" "$(panel_region)" 0.01

# Quit through the question's YES.
click_menu "$W" 1280 quit
expect_true "the quit question opens" wait_shot "$W" "$s/question.ppm" 20 differs "$s/question.ppm" "$s/menu4.ppm" "$(panel_region)" 0.01
xd_click "$W" $(((1280 - 540) / 2 + 30)) $((MY + 320))
xd_wait_game 20
expect_eq "$?" "0" "exit status after YES"

# The language that came after English in the list is saved and was loaded.
log=$(echo "$XD_GAME_DIR"/Log\ *.log)
english_next=$(sed -n "/^\[AVAILABLE LANGUAGES\]/,/^\$/p" "$log" | grep -A1 "^Language:$TAB${TAB}English\$" | sed -n "2s/^Language:$TAB$TAB//p")
loaded=$(grep "^Load language (" "$log" | sed -n '2s/^Load language (\(.*\)):.*/\1/p')
expect_true "the new language is loaded ($loaded)" grep -q "^Load language ($loaded):$TAB${TAB}OK\$" "$log"
expect_eq "$(unzip -p "$GAME_DIR/GlimmerdeckLanguages.zelk" "$loaded.language" | sed -n 's/^tLangFileNAME = //p' | tr -d '\r')" \
  "$english_next" "the new language is the row after English"
expect_eq "$(grep -c "^Opening screen (Borderless):$TAB${TAB}OK\$" "$log")/$(grep -c "^Opening screen (Windowed):$TAB${TAB}OK\$" "$log")" \
  "1/2" "the screen opened windowed, borderless, windowed"
prefs=$(grep -E '^(Language|GameScreen|ScreenMode) = ' "$XD_GAME_DIR/Glimmerdeck.prefs" | tr '\n' ';')
expect_eq "$prefs" "Language = $loaded;GameScreen = 1;ScreenMode = 1280x720;" "saved preferences"
finish
