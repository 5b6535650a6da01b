#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A parent's folder of phone photos as the deck, in a 1280x720 window. The
# desktop's user folders name a Pictures folder; its folder Family holds 8
# photos, red above and blue below as they were taken, half of them stored
# turned on their side with an EXIF orientation (6 and 8), and beside them a
# FIFO, a text file and an empty file named like photos. With the folder chosen
# in the preferences the deal shows 12 cards, the 8 pictures fill no more;
# each card read shows its photo upright, read from the window's pixels.
# The FIFO stops nothing, the files left out are named in the log, and the
# small copies kept in the cache are the player's alone.
source "$(dirname "$0")/e2e-preamble.sh" display menu cards
export GLIMMERDECK_SEED=${GLIMMERDECK_SEED:-$RANDOM}
echo "seed $GLIMMERDECK_SEED"

CARDS_W=1280
CARDS_H=720
panel_origin "$CARDS_W" "$CARDS_H"

xd_start_display || fail "no display"
work=$(mktemp -d /tmp/glimmerdeck-pictures.XXXXXX) || fail "no temporary folder"
XD_TEMP_DIRS+=("$work")

# Upright: red above blue, with a small mark of its own so no two are alike.
family="$work/Pictures/Family"
mkdir -p "$family" "$work/config" || fail "no picture folders"
make_photo() {
  local n=$1 width=$2 height=$3 out=$4
  convert -size "${width}x$((height / 2))" xc:'#e01010' -size "${width}x$((height / 2))" xc:'#1030e0' -append \
    -fill "rgb($((n * 30)),200,$((250 - n * 30)))" -draw "circle $((width / 2)),$((height / 2)) $((width / 2 + 20)),$((height / 2))" \
    "$out" || fail "convert could not make photo $n"
}
for n in 1 2 3 4; do
  make_photo "$n" 800 600 "$family/photo$n.jpg"
done
# An EXIF block holding only the orientation, put first in a JPEG as a phone does.
with_orientation() {
  python3 - "$1" "$2" <<'PY'
import struct, sys
path, value = sys.argv[1], int(sys.argv[2])
data = open(path, "rb").read()
tiff = b"MM\x00*" + struct.pack(">I", 8) + struct.pack(">H", 1) + struct.pack(">HHIHH", 0x0112, 3, 1, value, 0) + struct.pack(">I", 0)
app1 = b"Exif\x00\x00" + tiff
open(path, "wb").write(data[:2] + b"\xff\xe1" + struct.pack(">H", len(app1) + 2) + app1 + data[2:])
PY
}
# Taken upright in a portrait phone, stored on its side: orientation 6 means
# turn the stored picture clockwise to see it upright, 8 anticlockwise.
for n in 5 6 7 8; do
  make_photo "$n" 600 800 "$work/upright$n.png"
  turn=$([ "$n" -le 6 ] && echo -90 || echo 90)
  convert "$work/upright$n.png" -rotate "$turn" "$family/photo$n.jpg" || fail "no photo $n"
  with_orientation "$family/photo$n.jpg" "$([ "$n" -le 6 ] && echo 6 || echo 8)" || fail "no orientation for photo $n"
done
expect_eq "$(identify -format '%[orientation] ' "$family"/photo[5-8].jpg)" "RightTop RightTop LeftBottom LeftBottom " \
  "the photos stored on their side say so"
mkfifo "$family/zz-pipe.jpg" || fail "no FIFO"
echo "not a picture" >"$family/notes.jpg"
: >"$family/empty.png"

printf 'XDG_PICTURES_DIR="%s"\n' "$work/Pictures" >"$work/config/user-dirs.dirs"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
game_with_prefs "[Settings]\nLanguage = en_GB\nMusic = 0\nGameScreen = 1\nScreenMode = 1280x720\nSounds = 0\nCards = 48\nPictures = $family\n"
xd_start_game "$GAME_COPY" /LOG
W=$(xd_find_window 60) || fail "no window"
xd_activate "$W"

# 8 pictures fill 12 cards: 4 by 3, 110 pixels from (405, 185).
cards_layout 4 3
cards_tool_start "$W"
wait_menu "$W" "$work/menu.png" 30 || fail "no menu within 30 s"
xd_click "$W" $((CARDS_W / 2)) $((MY + 190))
deadline=$((SECONDS + 30))
until xd_screenshot "$W" "$work/board.png" && ! menu_in "$work/board.png" && [ "$(cards_tool back)" = 12 ]; do
  [ "$SECONDS" -ge "$deadline" ] && fail "no 12 face-down cards 30 s after New Game"
  sleep 0.3
done
echo "[${SECONDS}s] 12 cards dealt"

# The mean red and blue of a band of cell N's picture: the field inside the
# frame's rim, from top% to bottom% of the card's height.
band() {
  local n=$1 top=$2 bottom=$3 x y
  read -r x y <<<"$(cards_centre "$n")"
  x=$((x - CARD_SIZE / 2)) y=$((y - CARD_SIZE / 2))
  convert "$work/turned.png" -crop "$((CARD_SIZE / 2))x$((CARD_SIZE * (bottom - top) / 100))+$((x + CARD_SIZE / 4))+$((y + CARD_SIZE * top / 100))" +repage \
    -format '%[fx:mean.r] %[fx:mean.b]' info:
}
upright() {
  local top_r top_b bottom_r bottom_b
  read -r top_r top_b <<<"$(band "$1" 15 35)"
  read -r bottom_r bottom_b <<<"$(band "$1" 65 85)"
  echo "cell $1: above r=$top_r b=$top_b, below r=$bottom_r b=$bottom_b"
  awk -v tr="$top_r" -v tb="$top_b" -v br="$bottom_r" -v bb="$bottom_b" \
    'BEGIN { exit !(tr > 0.6 && tb < 0.35 && bb > 0.6 && br < 0.35) }'
}

# Cards are read as the first of a turn, which stays still until the second is
# turned (a pair found fades at once): six of them, each a photo standing upright.
checked=0
for first in $(seq 0 11); do
  [ "$checked" -lt 6 ] || break
  [ "$(cards_tool look "$first")" = back ] || continue
  cards_click_until_turned "$first"
  sleep 0.3
  xd_screenshot "$W" "$work/turned.png" || fail "no screenshot"
  expect_true "cell $first shows its photo upright" upright "$first"
  checked=$((checked + 1))
  for second in $(seq 0 11); do
    [ "$second" -ne "$first" ] && [ "$(cards_tool look "$second")" = back ] && break
  done
  cards_click_until_turned "$second" "$first"
  sleep 1.8
done
expect_eq "$checked" 6 "cards read"

log=$(ls "$XD_GAME_DIR"/Log*.log 2>/dev/null | head -n 1)
expect_true "the log names the FIFO left out" grep -q "zz-pipe.jpg" "$log"
expect_true "the log names the text file left out" grep -q "notes.jpg" "$log"
# Other programs keep their caches beside the game's: only the game's own is looked at.
cache="$work/cache/glimmerdeck"
expect_true "the cache holds copies" test -n "$(find "$cache" -type f)"
expect_eq "$(find "$cache" -type d -printf '%m\n' | sort -u)" "700" "the cache folders are the player's alone"
expect_eq "$(find "$cache" -type f -printf '%m\n' | sort -u)" "600" "the cached copies are the player's alone"

xd_close "$W"
xd_wait_game 20
expect_eq "$?" "0" "exit status after the close request"
expect_true "the preferences keep the folder" grep -qx "Pictures = $family" "$XD_GAME_DIR/Glimmerdeck.prefs"
finish
