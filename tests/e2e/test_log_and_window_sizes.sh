#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A run with /LOG from a game folder holding its preferences (windowed
# 1024x768, no language) on the 1920x1080 desktop: the window has the
# preferred size, and the log beside the executable has the report's layout
# line by line, the desktop size before the opening and the window size
# after it, and an OK for every step of start-up.
source "$(dirname "$0")/e2e-preamble.sh" display menu

xd_start_display || fail "no display"
game_with_prefs '[Settings]\nGameScreen = 1\nScreenMode = 1024x768\n'
started=$(date +%s)
# The free memory the report gives lies near what the system gives around the start.
free_before=$(($(getconf _AVPHYS_PAGES) * $(getconf PAGESIZE)))
xd_start_game "$GAME_COPY" /LOG
W=$(xd_find_window 60) || fail "no window"
free_after=$(($(getconf _AVPHYS_PAGES) * $(getconf PAGESIZE)))
expect_eq "$(window_size "$W")" "1024x768" "window size from the preferences"
xd_close "$W"
xd_wait_game 30
expect_eq "$?" "0" "exit status after a close request"

logs=("$XD_GAME_DIR"/Log\ *.log)
expect_eq "${#logs[@]}" "1" "one log file beside the executable"
log=${logs[0]}
[ -f "$log" ] || fail "no log file in $XD_GAME_DIR"
mapfile -t lines <"$log"

# Title, then the date stamp that also names the file, taken at start-up.
expect_eq "${lines[0]}" "Glimmerdeck" "title line"
stamp=${lines[1]}
expect_true "date stamp form ($stamp)" eval '[[ $stamp =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}--[0-9]{2}-[0-9]{2}-[0-9]{2}$ ]]'
expect_eq "$(basename "$log")" "Log $stamp.log" "log file named by the stamp"
when=$(date -d "$(echo "$stamp" | sed -E 's/^(.{10})--(..)-(..)-(..)$/\1 \2:\3:\4/')" +%s 2>/dev/null || echo 0)
expect_true "stamp is the start time" test $((when - started)) -ge -2 -a $((when - started)) -le 60

# Every line but the title, the stamp, the headers and the empty lines is
# a label ending in ":" (or ": "), two TABs and a value without TABs.
odd=$(tail -n +3 "$log" | grep -v -E '^$|^\[[A-Z ]+\]$' | grep -v -E "^[^$TAB]+: ?$TAB$TAB[^$TAB]*\$")
expect_eq "$odd" "" "every field line has the two-TAB form"
expect_eq "$(grep -c FAILED "$log")" "0" "no FAILED line"

# The report down to the first step of start-up, line by line. The machine's
# figures come from the same sources the report names.
page=$(getconf PAGESIZE)
total=$(($(getconf _PHYS_PAGES) * page))
# The processor's brand string as CPUID gives it (the probe built with the
# tests), leading blanks gone, trailing ones kept, at most 48 characters; the
# kernel's "model name" stands in only where the processor gives none, as it
# does for the game. /proc/cpuinfo may name a virtual processor otherwise.
CPU_BRAND=${CPU_BRAND:-$GAME_DIR/../tests/e2e/cpu_brand}
[ -x "$CPU_BRAND" ] || fail "no brand string probe at $CPU_BRAND"
cpu=$("$CPU_BRAND")
[ -n "$cpu" ] || cpu=$(sed -n 's/^model name[[:space:]]*:[[:space:]]*//p' /proc/cpuinfo | head -n 1)
cpu=${cpu#"${cpu%%[! ]*}"}
cpu=${cpu:0:48}
if [ -n "$cpu" ]; then
  cpu_line="CPU Name:$TAB$TAB$cpu"
else
  cpu_line=${lines[4]}
  expect_true "CPU name line form ('$cpu_line')" eval '[[ $cpu_line =~ ^"CPU Name:"$TAB$TAB[^[:space:]][^$TAB]{0,47}$ ]]'
fi
# Available pages times the page size: a whole number of pages, within a factor
# of two of the system's own figures before and after the start (a machine
# shared with others moves them), and no more than the total.
free=${lines[8]#"Free physical memory:$TAB$TAB"}
low=$((free_before < free_after ? free_before : free_after))
high=$((free_before > free_after ? free_before : free_after))
expect_true "free memory ($free) is a count of whole pages between $((low / 2)) and $((high * 2)), at most $total" \
  eval '[[ $free =~ ^[0-9]+$ ]] && [ $((free % page)) -eq 0 ] && [ "$free" -ge $((low / 2)) ] &&
    [ "$free" -le $((high * 2)) ] && [ "$free" -le "$total" ]'
case $(uname -r) in
  2.4.*) os=1100 ;;
  2.6.*) os=1200 ;;
  *) os=2000 ;;
esac
# The monitors SDL counts on the harness's Xvfb: one screen, one output.
monitors=1
names=$(unzip -p "$GAME_DIR/GlimmerdeckLanguages.zelk" '*.language' | sed -n 's/^tLangFileNAME = //p' | tr -d '\r' | sort)
expected=(
  "" "[SYSTEM DETAILS]" "$cpu_line"
  "Total CPU cores:$TAB$TAB$(getconf _NPROCESSORS_CONF)"
  "Available CPU cores:$TAB$TAB$(getconf _NPROCESSORS_ONLN)"
  "Total physical memory:$TAB$TAB$total"
  "Free physical memory:$TAB$TAB$free"
  "Number of desktops:$TAB$TAB$monitors"
  "Operating system:$TAB$TAB$os"
  "" "[GAME DETAILS]"
  "Title:$TAB${TAB}Glimmerdeck"
  "Family:$TAB${TAB}Brightset"
  "Version:$TAB${TAB}1.0.0.3"
  "Directory:$TAB${TAB}Quillfen/Glimmerdeck"
  "Bit:$TAB$TAB(x64)"
  "" "[CODE SUBSYSTEMS]"
  "Language:$TAB${TAB}2.0"
  "Cursor: $TAB${TAB}0.1"
  "Log:$TAB${TAB}1.2"
  "" "[PATHS]"
  "GameDir:$TAB$TAB$XD_GAME_DIR/"
  "UserDir:$TAB$TAB$XD_HOME/.Quillfen/Glimmerdeck/"
  "SaveTo:$TAB$TAB$XD_GAME_DIR/"
  "" "[INITIAL SETTINGS]"
  "Language:$TAB$TAB"
  "GameScreen:$TAB${TAB}Windowed"
  "Music:$TAB${TAB}On"
  "ScreenMode:$TAB${TAB}1024x768"
  "" "[AVAILABLE LANGUAGES]"
)
for i in "${!expected[@]}"; do
  expect_eq "${lines[$((i + 2))]}" "${expected[$i]}" "report line $((i + 3))"
done
first=$((${#expected[@]} + 2))
count=$(printf '%s\n' "$names" | wc -l)
[ "$count" -ge 12 ] || fail "only $count languages in the pack"
listed=$(printf '%s\n' "${lines[@]:$first:$count}" | sed "s/^Language:$TAB$TAB//" | sort)
expect_eq "$listed" "$names" "the $count languages of the pack, one Language: line each"
expect_eq "${lines[$((first + count))]}|${lines[$((first + count + 1))]}" "|[STARTING GAME]" \
  "languages end with an empty line and [STARTING GAME]"

# The steps of start-up, exactly: the desktop's size, then the window's.
steps=(
  "Load language (en_GB):" "InitSprite:" "InitKeyboard:" "InitMouse:" "InitSound:"
  "ScreenWidth:=1920" "ScreenHeight:=1080" "Load asset (music.ogg):"
  "Opening screen (Windowed):" "Screenwidth:=1024" "Screenheight:=768"
  "Load asset (background.jpg):" "Load asset (back.png):" "Load asset (shadow.png):"
)
for n in $(seq -w 1 24); do steps+=("Load asset (card$n.png):"); done
for name in "menu.png" "menushadow.png" "well done shadow.png" "well done.png" "gradient.png" \
  "pointer.png" "left.png" "left off.png" "right.png" "right off.png" "box.png" "boxx.png" \
  "snowflake.png" "logo gk.png" "logo qfw.png"; do
  if [ "$name" = "left off.png" ]; then
    steps+=("Load asset left off.png:") # the one asset label without parentheses
  else
    steps+=("Load asset ($name):")
  fi
done
# The sound effects come after every other asset.
for name in card-turn.ogg pair-found.ogg pair-back.ogg board-cleared.ogg; do
  steps+=("Load asset ($name):")
done
want=$(for step in "${steps[@]}"; do
  case $step in
    *=*) printf '%s\t\t%s\n' "${step%%=*}" "${step#*=}" ;;
    *) printf '%s\t\tOK\n' "$step" ;;
  esac
done)
expect_eq "$(printf '%s\n' "${lines[@]:$((first + count + 2))}")" "$want" "start-up step lines, in order, to the end"
finish
