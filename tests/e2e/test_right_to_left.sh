#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game in Hebrew in a 1280x720 window reads from the right: in the
# settings the language row's label ends at the body's right edge and nothing
# of it stands at the left; in the quit question YES stands on the right, and
# a click on it ends the game with status 0, the preferences kept.
source "$(dirname "$0")/e2e-preamble.sh" display menu

xd_start_display || fail "no display"
game_with_prefs '[Settings]\nLanguage = he_IL\nMusic = 1\nGameScreen = 1\nScreenMode = 1280x720\n'
xd_start_game "$GAME_COPY"
W=$(xd_find_window 60) || fail "no window"
s=$XD_GAME_DIR/shots
mkdir -p "$s"
panel_origin 1280 720
reads_from_right "$(sed -n 's/^tLangFileLANGID = //p' "$(dirname "$0")/../../data/languages/he_IL.language" | tr -d '\r')"
expect_eq "$MIRRORED" "1" "Hebrew reads from the right"
to_menu "$W" "$s" || fail "no menu"

# Share (0..1) of white pixels, the colour of every label, in a region.
white_share() {
  convert "$1" -crop "$2" +repage -alpha off -fuzz 10% -fill black +opaque white -fill white -opaque white \
    -colorspace Gray -format '%[fx:mean]' info:
}
# The first 16 pixels of the body on the language row, and its last 16.
row_start="16x26+$((MX + 74))+$((MY + 232))"
row_end="16x26+$((MX + 74 + 530 - 16))+$((MY + 232))"
labelled_at_end() { greater "$(white_share "$1" "$row_end")" 0.03; }

click_menu "$W" 1280 settings
expect_true "the language label stands at the right end of its row" \
  wait_shot "$W" "$s/settings.ppm" 20 labelled_at_end "$s/settings.ppm"
expect_true "nothing of it at the left end" eval '! greater "$(white_share "$s/settings.ppm" "$row_start")" 0.01'
click_settings "$W" cancel
expect_true "CANCEL, at the left, goes back to the menu" \
  wait_shot "$W" "$s/back.ppm" 20 alike "$s/back.ppm" "$s/menu.ppm" "$(panel_region)" 0.01

# The quit question: its answers 20 pixels inside the 540-wide question.
question_x=$(((1280 - 540) / 2))
answers="500x40+$((question_x + 20))+$((MY + 300))"
click_menu "$W" 1280 quit
expect_true "the quit question shows" \
  wait_shot "$W" "$s/question.ppm" 20 differs "$s/question.ppm" "$s/menu.ppm" "$answers" 0.01
# YES ends 20 pixels inside the question's right edge: a click just inside it.
xd_click "$W" $((question_x + 540 - 20 - 6)) $((MY + 320))
xd_wait_game 30
expect_eq "$?" "0" "the right-hand answer, YES, ends the game with status 0"
expect_true "the language kept in the preferences" grep -q '^Language = he_IL' "$XD_GAME_DIR/Glimmerdeck.prefs"
finish
