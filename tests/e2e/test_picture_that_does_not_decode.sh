#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A data pack whose card05.png unpacks but does not decode (64 bytes flipped
# inside its image data; the pack stores pictures as they are, so only the
# decoder can tell): the picture step fails there as for a missing entry. The
# log's last line is that asset's FAILED line, the error box shows over no
# game window, and closing it ends the run with status 0 and no preferences.
source "$(dirname "$0")/e2e-preamble.sh" display

xd_start_display || fail "no display"
work=$(mktemp -d /tmp/glimmerdeck-badpicture.XXXXXX) || fail "no temporary folder"
XD_TEMP_DIRS+=("$work")

# Inverts COUNT bytes of FILE from OFFSET on, in place.
flip_bytes() {
  local file=$1 offset=$2 count=$3 flipped="" byte
  for byte in $(od -An -v -tu1 -j "$offset" -N "$count" "$file"); do
    flipped+=$(printf '\\x%02x' $((byte ^ 255)))
  done
  printf '%b' "$flipped" | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}

mkdir "$work/assets" && cp "$ASSET_DIR"/*.png "$ASSET_DIR"/*.jpg "$ASSET_DIR"/music.ogg "$work/assets/" ||
  fail "no assets in $ASSET_DIR"
card="$work/assets/card05.png"
image_data=$(grep -obUa IDAT "$card" | head -n 1 | cut -d: -f1)
[ -n "$image_data" ] || fail "card05.png has no image data"
flip_bytes "$card" $((image_data + 200)) 64
cmp -s "$card" "$ASSET_DIR/card05.png" && fail "card05.png unchanged"
cp -a "$GAME_DIR" "$work/game" || fail "no game copy"
"$ZELKPACK" create "$work/game/GlimmerdeckData.zelk" --dir "$work/assets" >/dev/null || fail "no data pack"

xd_start_game "$work/game" /LOG
xd_wait_for 60 sh -c "xwininfo -root -tree | grep -q '\"Glimmerdeck::'" || fail "no error box within 60 s"
box=$(xwininfo -root -tree 2>/dev/null | awk '/"Glimmerdeck::/ {print $1; exit}')
logs=("$XD_HOME"/.Quillfen/Glimmerdeck/Log\ *.log)
[ -f "${logs[0]}" ] || fail "no log"
log=${logs[0]}
expect_eq "$(tail -n 1 "$log")" "Load asset (card05.png):${TAB}${TAB}FAILED" "the log ends at the damaged card"
expect_eq "$(tail -n 2 "$log" | head -n 1)" "Load asset (card04.png):${TAB}${TAB}OK" "the card before it loaded"
expect_eq "$(xdotool search --onlyvisible --classname glimmerdeck 2>/dev/null | wc -l)" "0" \
  "no game window beside the error box"
xd_close "$box"
xd_wait_game 30
expect_eq "$?" "0" "exit status once the box is closed"
expect_eq "$(find "$XD_GAME_DIR" "$XD_HOME" -name Glimmerdeck.prefs)" "" "no preferences written"
finish
