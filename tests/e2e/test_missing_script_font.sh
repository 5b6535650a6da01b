#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Japanese and Arabic on a machine without their fonts (only Lato installed):
# the game still starts, reaches the menu and draws something where the
# entries stand (the boxes pango draws for characters no font has), and quits
# with status 0.
source "$(dirname "$0")/e2e-preamble.sh" display menu

lato=/usr/share/fonts/truetype/lato
[ -d "$lato" ] || fail "no $lato (Debian package fonts-lato)"
fonts=$(mktemp -d /tmp/glimmerdeck-fonts.XXXXXX) || fail "no temporary folder"
trap 'rm -rf "$fonts"' EXIT
# A font configuration that knows Lato and nothing else.
cat >"$fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$lato</dir>
  <cachedir>$fonts/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$fonts/fonts.conf
expect_eq "$(fc-list : file | grep -vc '/lato/')" "0" "only Lato is known"

xd_start_display || fail "no display"
panel_origin 1920 1080
# Where the menu entries stand, on the screen and on the panel's picture.
entries="500x400+$((MX + 89))+$((MY + 150))"
entries_on_panel="500x400+89+150"
for code in ja_JP ar_EG; do
  game_with_prefs "[Settings]\\nLanguage = $code\\n"
  xd_start_game "$GAME_COPY"
  W=$(xd_find_window 60) || fail "$code: no window"
  to_menu "$W" "$XD_GAME_DIR" || fail "$code: no menu"
  # The entries' place shows text: it differs from the plain panel.
  expect_true "$code: something is drawn where the entries stand" \
    greater "$(region_diff "$XD_GAME_DIR/menu.ppm" "$entries" "$ASSETS/menu.png" "$entries_on_panel")" 0.01
  xd_key "$W" Escape
  xd_wait_game 20
  expect_eq "$?" "0" "$code: exit status after Escape in the menu"
done
finish
