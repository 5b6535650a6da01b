#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A first run for every language of the pack, LANG naming it: the log says
# that language was loaded, the settings screen shows its name in the
# language row (the row the forward arrow leads to from the language before it
# in the list, with the arrows greyed at the ends) and labels of its own,
# Escape leaves the settings without taking the arrow's choice, and the
# saved preferences keep the language; a LANG of a country the pack lacks
# (de_AT) plays in the same language of another. The settings screens are kept in
# E2E_SHOTS (default ./e2e-shots) for a look.
source "$(dirname "$0")/e2e-preamble.sh" display menu
SHOTS=${E2E_SHOTS:-$PWD/e2e-shots}/languages
mkdir -p "$SHOTS" || fail "cannot make $SHOTS"

xd_start_display || fail "no display"

# A LANG fallback needs the preferences in the home folder, not beside the
# executable; the harness makes a fresh home at each start, so a launcher
# puts them there (windowed, no language) and runs the game from bin/.
launcher=$(mktemp -d /tmp/glimmerdeck-launcher.XXXXXX)
XD_TEMP_DIRS+=("$launcher")
cp -a "$GAME_DIR" "$launcher/bin"
cat >"$launcher/glimmerdeck" <<'EOF'
#!/bin/sh
prefs="$HOME/.Quillfen/Glimmerdeck"
mkdir -p "$prefs" && chmod 700 "$HOME/.Quillfen" "$prefs" || exit 99
printf '[Settings]\nGameScreen = 1\nScreenMode = 1024x768\n' >"$prefs/Glimmerdeck.prefs"
exec "$(dirname "$0")/bin/glimmerdeck" "$@"
EOF
chmod +x "$launcher/glimmerdeck"

panel_origin 1024 768
title="500x80+$(((1024 - 500) / 2))+$((MY + 140))"
# The labels, and the language row's arrows that step back and forward: where
# they stand depends on which way the language reads (MIRRORED).
labels() { echo "190x210+$(panel_x 74 190)+$((MY + 220))"; }
back_arrow() { echo "20x20+$(panel_x 269 20)+$((MY + 230))"; }
forward_arrow() { echo "20x20+$(panel_x 569 20)+$((MY + 230))"; }
# fingerprints FILE REGION...: the pixels of each region, as short sums, one a line.
fingerprints() {
  local file=$1 crops=() i=0
  shift
  for region in "$@"; do
    crops+=(\( +clone -crop "$region" +repage -depth 8 -write "rgb:$file.$i" +delete \))
    i=$((i + 1))
  done
  convert "$file" "${crops[@]}" null: || return 1
  for ((i = 0; i < $#; i++)); do md5sum <"$file.$i" | cut -c1-12; done
}

codes=$(unzip -Z1 "$GAME_DIR/GlimmerdeckLanguages.zelk" '*.language' | sed 's/\.language$//')
# Every language file of the source tree is in the pack.
count=$(find "$(dirname "$0")/../../data/languages" -name '*.language' | wc -l)
expect_true "thirty languages or more" [ "$count" -ge 30 ]
expect_eq "$(echo "$codes" | wc -l)" "$count" "languages in the pack"
declare -A name langid mirrored strip next_strip texts left_print right_print
for code in $codes; do
  name[$code]=$(unzip -p "$GAME_DIR/GlimmerdeckLanguages.zelk" "$code.language" | sed -n 's/^tLangFileNAME = //p' | tr -d '\r')
  langid[$code]=$(unzip -p "$GAME_DIR/GlimmerdeckLanguages.zelk" "$code.language" | sed -n 's/^tLangFileLANGID = //p' | tr -d '\r')
done

# Escape in the menu quits; a press in the same frame as the last one counts
# with it, so press again while the game runs on. LABEL names the run.
quit_from_menu() {
  for _ in 1 2 3; do
    xd_key "$W" Escape 2>/dev/null
    xd_wait_for 4 sh -c "! kill -0 $XD_GAME_PID" && break
  done
  xd_wait_game 20
  expect_eq "$?" "0" "$1: exit status after Escape in the menu"
}

for code in $codes; do
  export LANG=$code.UTF-8
  reads_from_right "${langid[$code]}"
  mirrored[$code]=$MIRRORED
  xd_start_game "$launcher" /LOG
  dir=$XD_GAME_DIR
  W=$(xd_find_window 60) || fail "$code: no window"
  to_menu "$W" "$dir" || fail "$code: no menu"
  click_menu "$W" 1024 settings
  wait_shot "$W" "$dir/settings.ppm" 20 differs "$dir/settings.ppm" "$dir/menu.ppm" "$(labels)" 0.02 ||
    fail "$code: the settings did not open"
  convert "$dir/settings.ppm" "$SHOTS/settings-$code.png"
  { read -r "strip[$code]" && read -r "left_print[$code]" && read -r "right_print[$code]" &&
    read -r title_print && read -r label_print; } < <(
    fingerprints "$dir/settings.ppm" "$(language_region)" "$(back_arrow)" "$(forward_arrow)" "$title" "$(labels)")
  texts[$code]=$title_print$label_print
  # The next row, unless this is the last (its forward arrow does nothing).
  next_strip[$code]=""
  click_settings "$W" language-right
  if wait_shot "$W" "$dir/next.ppm" 8 differs "$dir/next.ppm" "$dir/settings.ppm" "$(language_region)" 0.01; then
    next_strip[$code]=$(fingerprints "$dir/next.ppm" "$(language_region)")
  fi
  xd_key "$W" Escape
  expect_true "$code: Escape goes back to the menu" \
    wait_shot "$W" "$dir/back.ppm" 20 alike "$dir/back.ppm" "$dir/menu.ppm" "$(panel_region)" 0.01
  quit_from_menu "$code"

  user=$XD_HOME/.Quillfen/Glimmerdeck
  expect_eq "$(grep -a '^Language = ' "$user/Glimmerdeck.prefs")" "Language = $code" "$code: saved language (the arrow's choice dropped)"
  log=$(echo "$user"/Log\ *.log)
  expect_eq "$(grep -a -c "^Load language ($code):$TAB${TAB}OK\$" "$log")" "1" "$code: language loaded"
  expect_eq "$(sed -n '/^\[INITIAL SETTINGS\]/{n;p}' "$log")" "Language:$TAB$TAB$code" "$code: start language from LANG"
  # Every run lists the languages in the same order: the order of the rows.
  order=$(sed -n '/^\[AVAILABLE LANGUAGES\]/,/^$/s/^Language:\t\t//p' "$log")
  [ -n "${rows:-}" ] || rows=$order
  expect_eq "$order" "$rows" "$code: order of the languages"
done

# A LANG of a country the pack lacks: the same language of another country.
export LANG=de_AT.UTF-8
xd_start_game "$launcher" /LOG
W=$(xd_find_window 60) || fail "de_AT: no window"
to_menu "$W" "$XD_GAME_DIR" || fail "de_AT: no menu"
quit_from_menu de_AT
user=$XD_HOME/.Quillfen/Glimmerdeck
expect_eq "$(grep -a -c "^Load language (de_DE):$TAB${TAB}OK\$" "$user"/Log\ *.log)" "1" "de_AT: German loaded"
expect_eq "$(grep -a '^Language = ' "$user/Glimmerdeck.prefs")" "Language = de_DE" "de_AT: German saved"

# Rows in order, as codes.
ordered=()
while IFS= read -r row; do
  for code in $codes; do [ "${name[$code]}" = "$row" ] && ordered+=("$code"); done
done <<<"$rows"
expect_eq "${#ordered[@]}" "$count" "every listed name belongs to one language file"
last=$((${#ordered[@]} - 1))
for i in "${!ordered[@]}"; do
  code=${ordered[$i]}
  if [ "$i" -lt "$last" ]; then
    following=${ordered[$((i + 1))]}
    expect_eq "${strip[$following]}" "${next_strip[$code]}" "$following: its name is the row after ${name[$code]}"
  else
    expect_eq "${next_strip[$code]}" "" "$code: the forward arrow stops at the last row"
  fi
  # Greyed arrows only at the ends: they look like no arrow of a middle row
  # read the same way (a mirrored panel's back arrow points right).
  middle=""
  for ((j = last - 1; j >= 1; j--)); do
    [ "${mirrored[${ordered[$j]}]}" = "${mirrored[$code]}" ] && middle=${ordered[$j]}
  done
  [ -n "$middle" ] || fail "$code: no middle row reads the same way"
  [ "$i" -eq 0 ] && same_left=no || same_left=yes
  [ "$i" -eq "$last" ] && same_right=no || same_right=yes
  [ "${left_print[$code]}" = "${left_print[$middle]}" ] && got_left=yes || got_left=no
  [ "${right_print[$code]}" = "${right_print[$middle]}" ] && got_right=yes || got_right=no
  expect_eq "$got_left/$got_right" "$same_left/$same_right" "$code: arrows greyed only at the ends of the list"
done
expect_eq "$(printf '%s\n' "${strip[@]}" | sort -u | wc -l)" "$count" "a different name in the language row for each"
expect_eq "$(printf '%s\n' "${texts[@]}" | sort -u | wc -l)" "$count" "a different set of title and labels for each"
finish
