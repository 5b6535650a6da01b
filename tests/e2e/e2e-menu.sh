# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Screens and menus of the running game for the end-to-end tests: where the
# panel's controls are, picture comparisons, and waits that poll screenshots
# until the game shows what an action should bring. Source after the harness
# and e2e-lib.sh.

# Panel origin of a W x H screen (the panel is 678 x 640, centred): MX, MY.
panel_origin() {
  MX=$((($1 - 678) / 2))
  MY=$((($2 - 640) / 2))
}

# 1 while the game shows a language read from the right (set it with
# reads_from_right): its panels are mirrored.
MIRRORED=0
# reads_from_right LANGID: sets MIRRORED for the language file's LANGID, as the game reads it.
reads_from_right() {
  case ${1%%[-_]*} in
    ar | arc | ckb | dv | fa | he | iw | ps | sd | syr | ug | ur | yi) MIRRORED=1 ;;
    *) MIRRORED=0 ;;
  esac
}
# panel_x OFFSET WIDTH: the screen x of a thing OFFSET inside the panel's left
# edge, or, mirrored, as far inside its right edge.
panel_x() {
  if [ "$MIRRORED" -eq 1 ]; then
    echo $((MX + 678 - $1 - $2))
  else
    echo $((MX + $1))
  fi
}

# Mean absolute difference (0..1) of two same-sized pictures, or of region WxH+X+Y.
img_diff() {
  local crop=()
  [ -n "${3:-}" ] && crop=(-crop "$3" +repage)
  convert "$1" "$2" "${crop[@]}" -compose difference -composite -colorspace Gray -format '%[fx:mean]' info:
}

# region_diff FILE1 REGION1 FILE2 REGION2: the same, between two regions of one size.
region_diff() {
  convert "$1" -crop "$2" +repage \( "$3" -crop "$4" +repage -alpha off \) \
    -compose difference -composite -colorspace Gray -format '%[fx:mean]' info:
}

# True when A > B for decimal numbers.
greater() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'
}

# differs A B REGION [LIMIT]: the region of the two pictures differs by more than LIMIT.
differs() {
  local diff
  diff=$(img_diff "$1" "$2" "$3") || return 1
  greater "$diff" "${4:-0.02}"
}

# alike A B REGION [LIMIT]: the region differs by at most LIMIT.
alike() {
  local diff
  diff=$(img_diff "$1" "$2" "$3") || return 1
  ! greater "$diff" "${4:-0.02}"
}

# wait_shot W FILE SECONDS CHECK...: screenshots of W into FILE until the
# command CHECK (which reads FILE) succeeds; 1 when it never does in time.
wait_shot() {
  local window=$1 file=$2 seconds=$3
  shift 3
  local deadline=$((SECONDS + seconds))
  while :; do
    if xd_screenshot "$window" "$file" 2>/dev/null && "$@" 2>/dev/null; then
      return 0
    fi
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

# A picture, not a black screen.
bright_picture() {
  greater "$(brightness "$1")" 0.05
}

# The pictures the data pack is made from (e2e-preamble.sh finds them).
ASSETS=$ASSET_DIR

# The panel's header (the game's name, the same in every language) is on
# screen FILE at the panel's place: the menu or one of its dialogs shows.
panel_shown() {
  local diff
  diff=$(region_diff "$1" "600x60+$((MX + 39))+$((MY + 40))" "$ASSETS/menu.png" 600x60+39+40) || return 1
  ! greater "$diff" 0.02
}

# to_menu W DIR: presses Space until the menu shows (Space moves on from a
# splash and does nothing in the menu); leaves the menu's picture in DIR/menu.ppm.
to_menu() {
  local window=$1 dir=$2
  local deadline=$((SECONDS + 60))
  xd_activate "$window"
  xd_wait_drawn "$window" 60 || return 1
  while [ "$SECONDS" -lt "$deadline" ]; do
    xd_screenshot "$window" "$dir/menu.ppm" && panel_shown "$dir/menu.ppm" && return 0
    xd_key "$window" space
  done
  return 1
}

# Width x height of window W's content.
window_size() {
  xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'
}

# The window manager's frame around W: "left, right, top, bottom".
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p'
}

# Menu entries by name: the y of the middle of each 80-pixel-high entry.
menu_entry_y() {
  case $1 in
    start) echo $((MY + 190)) ;;
    continue) echo $((MY + 270)) ;;
    settings) echo $((MY + 350)) ;;
    credits) echo $((MY + 430)) ;;
    quit) echo $((MY + 520)) ;;
  esac
}

# click_menu W SCREEN_WIDTH ENTRY: the entries are centred horizontally.
click_menu() {
  xd_click "$1" $(($2 / 2)) "$(menu_entry_y "$3")"
}

# Settings controls by name, each clicked in the middle of its hit area. A
# row's -left arrow steps back and its -right arrow forward: so they stand in a
# left-to-right panel; a mirrored one has them the other way round.
click_settings() {
  local window=$1 x y
  case $2 in
    ok) x=$(($(panel_x 100 30) + 15)) y=$((MY + 600)) ;;
    cancel) x=$(($(panel_x $((678 - 130)) 30) + 15)) y=$((MY + 600)) ;;
    language-left) x=$(($(panel_x 269 20) + 10)) y=$((MY + 240)) ;;
    language-right) x=$(($(panel_x 569 20) + 10)) y=$((MY + 240)) ;;
    music) x=$(($(panel_x 269 20) + 10)) y=$((MY + 280)) ;;
    sounds) x=$(($(panel_x 269 20) + 10)) y=$((MY + 320)) ;;
    display-left) x=$(($(panel_x 269 20) + 10)) y=$((MY + 360)) ;;
    display-right) x=$(($(panel_x 569 20) + 10)) y=$((MY + 360)) ;;
    size-left) x=$(($(panel_x 269 20) + 10)) y=$((MY + 400)) ;;
    size-right) x=$(($(panel_x 569 20) + 10)) y=$((MY + 400)) ;;
    cards-left) x=$(($(panel_x 269 20) + 10)) y=$((MY + 440)) ;;
    cards-right) x=$(($(panel_x 569 20) + 10)) y=$((MY + 440)) ;;
    players-left) x=$(($(panel_x 269 20) + 10)) y=$((MY + 480)) ;;
    players-right) x=$(($(panel_x 569 20) + 10)) y=$((MY + 480)) ;;
    computer-left) x=$(($(panel_x 269 20) + 10)) y=$((MY + 520)) ;;
    computer-right) x=$(($(panel_x 569 20) + 10)) y=$((MY + 520)) ;;
    pictures-left) x=$(($(panel_x 269 20) + 10)) y=$((MY + 560)) ;;
    pictures-right) x=$(($(panel_x 569 20) + 10)) y=$((MY + 560)) ;;
  esac
  xd_click "$window" "$x" "$y"
}

# Region of the whole panel, and of the values of the settings' rows.
panel_region() { echo "678x640+$MX+$MY"; }
language_region() { echo "280x30+$(panel_x 294 280)+$((MY + 230))"; }
size_region() { echo "280x30+$(panel_x 294 280)+$((MY + 390))"; }
cards_region() { echo "280x30+$(panel_x 294 280)+$((MY + 430))"; }
# A digit or a short word in the middle of its strip: the strip's middle 60 pixels.
players_region() { echo "60x30+$(($(panel_x 294 280) + 110))+$((MY + 470))"; }
computer_region() { echo "60x30+$(($(panel_x 294 280) + 110))+$((MY + 510))"; }
pictures_region() { echo "280x30+$(panel_x 294 280)+$((MY + 550))"; }
