#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A session in a 1280x720 window played by keys alone, the pointer never
# touched: the splashes skipped, a game dealt with Return, two cards turned
# with the arrows and Return, the menu, the settings (the next language, OK)
# and the quit question's YES. The focus ring is read from the pixels: on the
# panel, on a card back and on a card face. The game ends with status 0 and the
# preferences hold the new language.
source "$(dirname "$0")/e2e-preamble.sh" display menu

xd_start_display || fail "no display"
game_with_prefs '[Settings]\nLanguage = en_GB\nMusic = 1\nGameScreen = 1\nScreenMode = 1280x720\n'
xd_start_game "$GAME_COPY" /LOG
W=$(xd_find_window 60) || fail "no window"
s=$XD_GAME_DIR/shots
mkdir -p "$s"
panel_origin 1280 720
pointer_before=$(xdotool getmouselocation | cut -d' ' -f1,2)
to_menu "$W" "$s" || fail "no menu"
cp "$s/menu.ppm" "$s/menu0.ppm"
not_panel() { ! panel_shown "$1"; }
key() { xd_key "$W" "$@"; }

# Share (0..1) of the region's pixels in the ring's light colour.
ring_share() {
  convert "$1" -crop "$2" +repage -alpha off -fuzz 12% -fill black +opaque 'rgb(255,214,90)' \
    -fill white -opaque 'rgb(255,214,90)' -colorspace Gray -format '%[fx:mean]' info:
}
# ringed FILE REGION: the light band fills a good part of a thin region the ring crosses.
ringed() { greater "$(ring_share "$1" "$2")" 0.3; }
unringed() { ! greater "$(ring_share "$1" "$2")" 0.05; }

# Cards at 1280x720: 110 pixels square, 120 apart, the first at (165, 5).
# The ring's left band of cell "C R", in the 5 pixels left of the card.
left_band() { set -- $1; echo "3x100+$((165 + 120 * $1 - 4))+$((10 + 120 * $2))"; }
card() { set -- $1; echo "90x90+$((175 + 120 * $1))+$((15 + 120 * $2))"; }
face_up() { greater "$(region_diff "$1" "$(card "$2")" "$1" "$(card "7 5")")" 0.03; }
# The band above the start entry (y = MY + 150) across the panel's middle.
start_band="300x3+$((MX + 189))+$((MY + 146))"

expect_true "no ring before an arrow key" unringed "$s/menu0.ppm" "$start_band"
key Up
expect_true "an arrow key rings the start entry on the panel" wait_shot "$W" "$s/menu-ring.ppm" 10 ringed "$s/menu-ring.ppm" "$start_band"
key Return
expect_true "Return deals a game" wait_shot "$W" "$s/board.ppm" 20 not_panel "$s/board.ppm"
expect_true "the ring stays on, on the top-left card" wait_shot "$W" "$s/board-ring.ppm" 10 ringed "$s/board-ring.ppm" "$(left_band "0 0")"
expect_true "only the focused card is ringed" unringed "$s/board-ring.ppm" "$(left_band "1 0")"
key Return
expect_true "Return turns the top-left card" wait_shot "$W" "$s/turn1.ppm" 10 face_up "$s/turn1.ppm" "0 0"
key Right
expect_true "Right moves the ring to the next card" wait_shot "$W" "$s/move.ppm" 10 ringed "$s/move.ppm" "$(left_band "1 0")"
key Return
expect_true "Return turns the second card" wait_shot "$W" "$s/turn2.ppm" 10 face_up "$s/turn2.ppm" "1 0"
expect_true "the ring shows on a turned card" ringed "$s/turn2.ppm" "$(left_band "1 0")"

key Escape
expect_true "Escape shows the menu" wait_shot "$W" "$s/menu1.ppm" 20 panel_shown "$s/menu1.ppm"
panel=$(panel_region)
language=$(language_region)
# Continue is focused first during a game; the next entry is the settings.
key Down
sleep 0.3
key Return
expect_true "the settings open" wait_shot "$W" "$s/settings.ppm" 20 differs "$s/settings.ppm" "$s/menu1.ppm" "$panel" 0.01
expect_true "the language row is ringed" ringed "$s/settings.ppm" "3x20+$((MX + 265))+$((MY + 235))"
key Right
expect_true "Right shows the next language" wait_shot "$W" "$s/next.ppm" 20 differs "$s/next.ppm" "$s/settings.ppm" "$language" 0.01
# Nine rows, language to the pictures, then OK.
for _ in 1 2 3 4 5 6 7 8 9; do
  key Down
  sleep 0.2
done
expect_true "OK is ringed" wait_shot "$W" "$s/ok.ppm" 10 ringed "$s/ok.ppm" "3x30+$((MX + 90))+$((MY + 585))"
key Return
retold() { panel_shown "$1" && differs "$1" "$s/menu1.ppm" "$panel" 0.01 && differs "$1" "$s/next.ppm" "$panel" 0.01; }
expect_true "the menu comes back in the new language" wait_shot "$W" "$s/menu2.ppm" 20 retold "$s/menu2.ppm"

key End
sleep 0.3
key Return
expect_true "the quit question opens" wait_shot "$W" "$s/question.ppm" 20 differs "$s/question.ppm" "$s/menu2.ppm" "$panel" 0.01
key Left
sleep 0.3
key Return
xd_wait_game 20
expect_eq "$?" "0" "exit status after YES"
expect_eq "$(xdotool getmouselocation | cut -d' ' -f1,2)" "$pointer_before" "the pointer never moved"

log=$(echo "$XD_GAME_DIR"/Log\ *.log)
loaded=$(grep "^Load language (" "$log" | sed -n '2s/^Load language (\(.*\)):.*/\1/p')
expect_true "a second language is loaded ($loaded)" grep -q "^Load language ($loaded):$TAB${TAB}OK\$" "$log"
prefs=$(grep -E '^(Language|Music|GameScreen|ScreenMode) = ' "$XD_GAME_DIR/Glimmerdeck.prefs" | tr '\n' ';')
expect_eq "$prefs" "Language = $loaded;Music = 1;GameScreen = 1;ScreenMode = 1280x720;" "saved preferences"
finish
