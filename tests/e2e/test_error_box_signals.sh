#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A termination signal while the fatal error box waits (GameScreen 3 from a
# hand-edited file): SIGTERM, and SIGINT, end the game within 2 s with status
# 0, the box gone with it and the preferences file untouched. Killed outright,
# the game takes its box along as well: no box outlives the game.
source "$(dirname "$0")/e2e-preamble.sh" display

xd_start_display || fail "no display"
box_shown() { xwininfo -root -tree 2>/dev/null | grep -q '"Glimmerdeck::'; }
# Processes running this copy of the game, the box's own among them.
game_processes() {
  local exe count=0
  for exe in /proc/[0-9]*/exe; do
    [ "$(readlink "$exe" 2>/dev/null)" = "$XD_GAME_DIR/glimmerdeck" ] && count=$((count + 1))
  done
  echo "$count"
}

for signal in TERM INT KILL; do
  echo "# SIG$signal"
  game_with_prefs '[Settings]\nGameScreen = 3\n'
  before=$(od -An -tx1 <"$GAME_COPY/Glimmerdeck.prefs")
  xd_start_game "$GAME_COPY"
  xd_wait_for 60 box_shown || fail "SIG$signal: no error box within 60 s"
  # The game, its box process and the box's window process.
  expect_eq "$(game_processes)" "3" "SIG$signal: the processes while the box waits"
  kill -s "$signal" "$XD_GAME_PID"
  xd_wait_game 2
  status=$?
  if [ "$signal" = KILL ]; then
    expect_eq "$status" "137" "SIGKILL: the game was killed"
  else
    expect_eq "$status" "0" "SIG$signal: exit status within 2 s"
  fi
  expect_true "SIG$signal: the box is gone within 2 s" xd_wait_for 2 sh -c "! xwininfo -root -tree | grep -q '\"Glimmerdeck::'"
  expect_eq "$(game_processes)" "0" "SIG$signal: no process of the game is left"
  expect_eq "$(od -An -tx1 <"$XD_GAME_DIR/Glimmerdeck.prefs")" "$before" "SIG$signal: the preferences are untouched"
done
finish
