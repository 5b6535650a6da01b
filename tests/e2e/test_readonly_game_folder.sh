#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A shared game folder nobody may write to, holding a preferences file that
# everyone may: the game, run as an ordinary user, still saves the changed
# setting into that file (in place, since no new file can be made beside it),
# and leaves nothing else in the folder.
source "$(dirname "$0")/e2e-preamble.sh" display menu
PLAYER=65534 # nobody: root could write anywhere and would prove nothing

command -v setpriv >/dev/null || fail "setpriv is missing"
xd_start_display || fail "no display"
root=$(mktemp -d /tmp/glimmerdeck-shared.XXXXXX) || fail "no temporary folder"
XD_TEMP_DIRS+=("$root")
chmod 0755 "$root"
cp -a "$GAME_DIR" "$root/game"
printf '[Settings]\nGameScreen = 1\nScreenMode = 1280x720\nMusic = 1\n' >"$root/game/Glimmerdeck.prefs"
mkdir "$root/home"
if [ "$(id -u)" -eq 0 ]; then
  chown -R root:root "$root/game"
  chown "$PLAYER:$PLAYER" "$root/home"
  run_as=(setpriv --reuid="$PLAYER" --regid="$PLAYER" --clear-groups --)
else
  run_as=()
fi
chmod -R a+rX,go-w "$root/game"
chmod 0666 "$root/game/Glimmerdeck.prefs"
chmod 0555 "$root/game"
before=$(ls -A "$root/game")
[ "${#run_as[@]}" -eq 0 ] || ! "${run_as[@]}" touch "$root/game/probe" 2>/dev/null || fail "the player can write to the game folder"

XD_GAME_DIR=$root/game XD_GAME_LOG=$root/game-output.txt
(cd "$root/game" && HOME="$root/home" exec "${run_as[@]}" ./glimmerdeck) >"$XD_GAME_LOG" 2>&1 &
XD_GAME_PID=$!
W=$(xd_find_window 60) || fail "no window"
panel_origin 1280 720
to_menu "$W" "$root" || fail "no menu within 60 s"
rm -f "$root/menu.ppm"
xd_key "$W" m
# Escape in the menu quits at once, the orderly way that saves the settings.
xd_key "$W" Escape
xd_wait_game 30
expect_eq "$?" "0" "exit status"

prefs=$root/game/Glimmerdeck.prefs
expect_true "Music = 0 saved into the shared file" grep -q '^Music = 0' "$prefs"
expect_true "the other settings kept" grep -q '^ScreenMode = 1280x720' "$prefs"
expect_eq "$(stat -c '%U %a' "$prefs")" "$(id -un) 666" "the same file, its owner and mode kept"
expect_eq "$(ls -A "$root/game")" "$before" "nothing new in the game folder"
expect_eq "$(find "$root/home" -name Glimmerdeck.prefs)" "" "nothing saved in the home folder instead"
chmod 0755 "$root/game" # so the clean-up may remove it
finish
