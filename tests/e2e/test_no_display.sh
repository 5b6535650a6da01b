#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# With no display at all (DISPLAY and WAYLAND_DISPLAY unset) the game does not
# run on a screen nobody sees: the report counts 0 desktops, the sprite
# facility fails, the run ends with status 0, and no preferences are written.
source "$(dirname "$0")/e2e-preamble.sh" no-display

root=$(mktemp -d /tmp/glimmerdeck-nodisplay.XXXXXX) || fail "no temporary folder"
trap 'rm -rf "$root"' EXIT
cp -a "$GAME_DIR" "$root/game"
mkdir "$root/home"
(cd "$root/game" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$root/home" \
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null timeout 60 ./glimmerdeck /LOG) >"$root/output.txt" 2>&1
expect_eq "$?" "0" "exit status"

logs=("$root"/home/.Quillfen/Glimmerdeck/Log\ *.log)
[ -f "${logs[0]}" ] || fail "no log in the user folder"
log=${logs[0]}
expect_true "the report counts no desktop" grep -qx "Number of desktops:$TAB${TAB}0" "$log"
expect_eq "$(tail -n 1 "$log")" "InitSprite:$TAB${TAB}FAILED" "the log ends with the failed sprite facility"
expect_eq "$(grep -c '^InitKeyboard:' "$log")" "0" "no facility started after the sprites"
expect_eq "$(find "$root" -name Glimmerdeck.prefs)" "" "no preferences written"
finish
