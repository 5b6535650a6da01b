#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# An install into a staging folder (DESTDIR, prefix /usr) puts the executable, its
# packs and font alias in one folder with a relative link on the games path, and
# the menu entry, icons, metadata and manual page where the desktop looks for
# them; the validators accept the entry and the metadata without a single
# remark, and the metadata names the licences. The installed game,
# started through the link from elsewhere with a fresh HOME, finds its packs,
# reaches the menu, writes only under HOME and quits with Escape.
#
# With SCREENSHOTS_OUT set, the game's own screenshot of the menu is copied there
# as menu.png, for the software-centre metadata.
source "$(dirname "$0")/e2e-preamble.sh" display

APP_ID=example.quillfen.glimmerdeck
BUILD_DIR=$(dirname "$GAME_DIR")
[ -f "$BUILD_DIR/cmake_install.cmake" ] || fail "no install rules in $BUILD_DIR"
for tool in desktop-file-validate appstreamcli lexgrog; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

xd_start_display || fail "no display"
root=$(mktemp -d /tmp/glimmerdeck-install.XXXXXX) || fail "no temporary folder"
XD_TEMP_DIRS+=("$root")
DESTDIR="$root/stage" cmake --install "$BUILD_DIR" --prefix /usr >"$root/install.txt" 2>&1 ||
  fail "cmake --install: $(tail -n 5 "$root/install.txt")"
usr="$root/stage/usr"
gamedir="$usr/lib/games/glimmerdeck"

# Nothing more and nothing less than these files.
expected="games/glimmerdeck
lib/games/glimmerdeck/glimmerdeck
lib/games/glimmerdeck/GlimmerdeckData.zelk
lib/games/glimmerdeck/GlimmerdeckLanguages.zelk
lib/games/glimmerdeck/glimmerdeck-fonts.conf
share/applications/$APP_ID.desktop
share/metainfo/$APP_ID.metainfo.xml
share/icons/hicolor/scalable/apps/$APP_ID.svg
share/man/man6/glimmerdeck.6.gz
share/doc/glimmerdeck/changelog.gz
share/doc/glimmerdeck/copyright"
sizes="16 22 24 32 48 64 128 256 512"
for size in $sizes; do
  expected+=$'\n'"share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
done
expect_eq "$(cd "$root/stage" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)" \
  "$(printf '%s\n' "$expected" | sed 's|^|usr/|' | LC_ALL=C sort)" "installed files"
expect_eq "$(readlink "$usr/games/glimmerdeck")" "../lib/games/glimmerdeck/glimmerdeck" "relative link to the executable"
expect_eq "$(stat -c %a "$gamedir/glimmerdeck")" "755" "executable mode"
for pack in GlimmerdeckData.zelk GlimmerdeckLanguages.zelk glimmerdeck-fonts.conf; do
  expect_true "$pack as built" cmp -s "$GAME_DIR/$pack" "$gamedir/$pack"
done

# Every icon has the size its folder names.
for size in $sizes; do
  got=$(identify -format '%wx%h' "$usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png" 2>&1)
  expect_eq "$got" "${size}x${size}" "icon size $size"
done
expect_true "scalable icon is an SVG with a square view" \
  grep -q '<svg[^>]*viewBox="0 0 512 512"' "$usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"

# The menu entry, the metadata and the manual page, as the desktop reads them.
desktop="$usr/share/applications/$APP_ID.desktop"
expect_eq "$(desktop-file-validate "$desktop" 2>&1; echo "status $?")" "status 0" "desktop-file-validate"
# --no-net: the machine may be offline, and the screenshots are published
# at release. Every issue fails, down to the pedantic ones, but one: the ID
# follows our domain, whose top level "example" is not in appstream's list.
metainfo="$usr/share/metainfo/$APP_ID.metainfo.xml"
appstream=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
expect_eq "$?" "0" "appstreamcli validate"
echo "$appstream"
expect_eq "$(grep -E '^[EWIP]: ' <<<"$appstream" | grep -v "^I: $APP_ID:[0-9]*: cid-maybe-not-rdns $APP_ID\$")" "" \
  "appstreamcli validate --pedantic finds no issue"
expect_eq "$(sed -n 's|^ *<project_license>\(.*\)</project_license>$|\1|p' "$metainfo")" "GPL-3.0-or-later" \
  "metadata names the game's licence"
expect_eq "$(sed -n 's|^ *<metadata_license>\(.*\)</metadata_license>$|\1|p' "$metainfo")" "CC0-1.0" \
  "metadata names its own licence"
expect_eq "$(sed -n 's/^Icon=//p' "$desktop")" "$APP_ID" "menu entry names the installed icon"
expect_eq "$(PATH="$usr/games" command -v "$(sed -n 's/^Exec=//p' "$desktop")")" "$usr/games/glimmerdeck" \
  "menu entry runs the link on the games path"
expect_true "metadata launches the menu entry" \
  grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$usr/share/metainfo/$APP_ID.metainfo.xml"
manpage="$usr/share/man/man6/glimmerdeck.6.gz"
expect_eq "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$manpage" 2>&1 >/dev/null)" "" \
  "manual page renders without warnings"
expect_eq "$(lexgrog "$manpage" 2>&1 | sed 's/^[^:]*: //')" \
  '"glimmerdeck - find the winter pairs among 48 face-down cards"' "manual page name line for whatis"

saved="$root/home/.Quillfen/Glimmerdeck"
# 1 when the menu panel, the game's red, fills the middle of a screenshot.
panel_shown() {
  convert "$1" -crop 500x40+710+770 +repage -format '%[fx:mean.r > 0.5 && mean.g < 0.2 ? 1 : 0]' info:
}
# Asks the game for a screenshot and prints its path once the file is whole.
# Screenshots are named by the second, so the folder is emptied of them first.
game_screenshot() {
  rm -f "$saved"/Glimmerdeck\ *.png
  xd_key "$W" s
  xd_wait_for 10 sh -c "ls '$saved' | grep -q '^Glimmerdeck .*\.png\$'" || return 1
  local shot
  shot=$(ls "$saved"/Glimmerdeck\ *.png | head -n 1)
  # A PNG is complete once its end chunk is written.
  xd_wait_for 10 sh -c "tail -c 8 '$shot' | grep -q IEND" || return 1
  echo "$shot"
}
# Space skips a splash and does nothing in the menu. Releases of a key between two
# frames count once, and a busy machine makes frames long: press until the game's
# own screenshot shows the menu.
reach_menu() {
  local attempt shot
  for attempt in 1 2 3 4 5 6 7 8; do
    xd_key "$W" space
    sleep 1
    shot=$(game_screenshot) || continue
    [ "$(panel_shown "$shot")" = 1 ] && { echo "$shot"; return 0; }
  done
  return 1
}

# The installed game, started through the link from another folder.
before=$(cd "$root/stage" && find . -printf '%p %s %T@\n' | LC_ALL=C sort)
XD_HOME="$root/home"
XD_GAME_LOG="$root/game-output.txt"
mkdir -p "$XD_HOME" "$root/elsewhere"
(cd "$root/elsewhere" && HOME="$XD_HOME" exec "$usr/games/glimmerdeck" /LOG) >"$XD_GAME_LOG" 2>&1 &
XD_GAME_PID=$!
W=$(xd_find_window 60) || fail "no window"
xd_activate "$W"
xd_wait_drawn "$W" 60 || fail "no picture within 60 s"
shot=$(reach_menu) || fail "the menu did not show"
menu_shot="$root/menu.png"
mv "$shot" "$menu_shot"
expect_eq "$(identify -format '%wx%h' "$menu_shot")" "1920x1080" "screenshot at the screen's size"
xd_key "$W" Escape
xd_wait_game 20
expect_eq "$?" "0" "exit status after Escape in the menu"

log=$(ls "$saved"/Log\ *.log 2>/dev/null | head -n 1)
[ -n "$log" ] || fail "no log in $saved"
expect_eq "$(sed -n 's/^GameDir:\t\t//p' "$log")" "$(realpath "$gamedir")/" "game folder found through the link"
expect_eq "$(sed -n 's/^SaveTo:\t\t//p' "$log")" "$saved/" "everything written under HOME"
expect_eq "$(grep -c 'FAILED' "$log")" "0" "no step of start-up failed"
expect_true "preferences written under HOME" test -f "$saved/Glimmerdeck.prefs"
expect_eq "$(cd "$root/stage" && find . -printf '%p %s %T@\n' | LC_ALL=C sort)" "$before" \
  "nothing written into the installed folders"
expect_eq "$(ls -A "$root/elsewhere")" "" "nothing written into the current folder"

# A second run reads the preferences under HOME: borderless at the desktop's size,
# where clicks come as window events. A new game, two cards of the top row turned.
sed -i 's/^GameScreen = 0/GameScreen = 2/' "$saved/Glimmerdeck.prefs"
(cd "$root/elsewhere" && HOME="$XD_HOME" exec "$usr/games/glimmerdeck") >"$XD_GAME_LOG" 2>&1 &
XD_GAME_PID=$!
W=$(xd_find_window 60) || fail "no window on the second run"
xd_activate "$W"
reach_menu >/dev/null || fail "the menu did not show on the second run"
xd_click "$W" 960 394; sleep 1
xd_click "$W" 330 90; sleep 0.2
xd_click "$W" 510 90; sleep 0.2
board_shot=$(game_screenshot) || fail "no screenshot of the board"
mv "$board_shot" "$root/board.png"
board_shot="$root/board.png"
xd_close "$W"
xd_wait_game 20
expect_eq "$?" "0" "exit status of the second run"
# Against a card back far from the clicks (bottom right), inside the rounded corners.
card_change() {
  convert "$board_shot" \( -clone 0 -crop "110x110+$1" +repage \) \( -clone 0 -crop 110x110+1541+933 +repage \) \
    -delete 0 -compose difference -composite -colorspace gray -format '%[fx:mean]' info:
}
expect_true "the clicked cards turned" awk -v a="$(card_change 281+33)" -v b="$(card_change 461+33)" \
  'BEGIN { exit !(a > 0.1 && b > 0.1) }'
expect_true "the card beside them did not" awk -v c="$(card_change 641+33)" 'BEGIN { exit !(c < 0.01) }'

if [ -n "${SCREENSHOTS_OUT:-}" ]; then
  mkdir -p "$SCREENSHOTS_OUT" && cp "$menu_shot" "$SCREENSHOTS_OUT/menu.png" && cp "$board_shot" "$SCREENSHOTS_OUT/board.png"
fi
finish
