#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A data pack whose music.ogg does not decode, while the song and the pictures
# are decoded ahead beside start-up: the run still ends at the music step.
# The log's last line is the music's asset failure, no screen was opened (no
# "Opening screen" line, no game window), the error box shows, and closing it
# ends the run with status 0 and no preferences written. Three songs that do
# not decode: the Vorbis headers alone, the headers followed by bytes that are
# no Ogg page, and an Ogg page of no Vorbis stream.
source "$(dirname "$0")/e2e-preamble.sh" display

xd_start_display || fail "no display"
work=$(mktemp -d /tmp/glimmerdeck-badmusic.XXXXXX) || fail "no temporary folder"
XD_TEMP_DIRS+=("$work")

song=$ASSET_DIR/music.ogg
[ -s "$song" ] || fail "no music.ogg in $ASSET_DIR"
# The third Ogg page is the first with sound: the two before it hold the headers.
third_page=$(grep -obUa OggS "$song" | sed -n 3p | cut -d: -f1)
[ -n "$third_page" ] || fail "music.ogg has fewer than three Ogg pages"

# A copy of the game whose data pack holds the song made by MAKE_SONG (a shell
# function writing the file named by its argument) instead of the real one.
game_with_song() {
  local make_song=$1
  rm -rf "$work/assets" "$work/game"
  mkdir "$work/assets" && cp "$ASSET_DIR"/*.png "$ASSET_DIR"/*.jpg "$work/assets/" || return 1
  "$make_song" "$work/assets/music.ogg" || return 1
  cp -a "$GAME_DIR" "$work/game" || return 1
  "$ZELKPACK" create "$work/game/GlimmerdeckData.zelk" --dir "$work/assets" >/dev/null
}

headers_only() { head -c "$third_page" "$song" >"$1"; }
headers_then_no_page() { headers_only "$1" && head -c 200000 /dev/zero | tr '\0' 'U' >>"$1"; }
no_vorbis_stream() { { printf 'OggS'; head -c 5000 /dev/zero | tr '\0' 'U'; } >"$1"; }

# The error box, found by its title: it has no class of its own.
error_box() {
  xwininfo -root -tree 2>/dev/null | awk '/"Glimmerdeck::/ {print $1; exit}'
}

for case in headers_only headers_then_no_page no_vorbis_stream; do
  echo "# $case"
  game_with_song "$case" || fail "$case: could not make the data pack"
  xd_start_game "$work/game" /LOG
  xd_wait_for 60 sh -c "xwininfo -root -tree | grep -q '\"Glimmerdeck::'" ||
    fail "$case: no error box within 60 s"
  box=$(error_box)
  logs=("$XD_HOME"/.Quillfen/Glimmerdeck/Log\ *.log)
  [ -f "${logs[0]}" ] || fail "$case: no log"
  log=${logs[0]}
  # The line is on disk while the box waits.
  expect_eq "$(tail -n 1 "$log")" "Load asset (music.ogg):${TAB}${TAB}FAILED" "$case: the log ends at the music step"
  expect_eq "$(grep -c '^Opening screen' "$log")" "0" "$case: no screen opened"
  expect_eq "$(xdotool search --onlyvisible --classname glimmerdeck 2>/dev/null | wc -l)" "0" \
    "$case: no game window beside the error box"
  xd_close "$box"
  xd_wait_game 30
  expect_eq "$?" "0" "$case: exit status once the box is closed"
  expect_eq "$(tail -n 1 "$log")" "Load asset (music.ogg):${TAB}${TAB}FAILED" "$case: nothing logged after it"
  expect_eq "$(find "$XD_GAME_DIR" "$XD_HOME" -name Glimmerdeck.prefs)" "" "$case: no preferences written"
done
finish
