#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Functions for running Glimmerdeck as a person would, on a virtual X display.
# Source this file; every function has a time-out and none waits forever.
#
#   xd_start_display              Start Xvfb (1920x1080x24 or XD_SCREEN, GLX) on a free :N and
#                                 openbox on it; exports DISPLAY. Exits the script
#                                 with status 75 ($XD_NO_DISPLAY) if either is not
#                                 ready within XD_TIMEOUT seconds, so that a runner
#                                 can tell a display that did not come up from a
#                                 test that failed.
#   xd_stop_display               Stop openbox and Xvfb started by xd_start_display.
#   xd_start_game GAME_DIR [ARG]  Copy GAME_DIR to a fresh temporary folder, make
#                                 a fresh HOME, start the game there with the
#                                 arguments. Sets XD_GAME_PID, XD_GAME_DIR (the
#                                 copy), XD_HOME, XD_GAME_LOG (stdout+stderr).
#   xd_find_window [SECONDS]      Prints the id of the game's window (class
#                                 "glimmerdeck"); returns 1 when none shows in time.
#   xd_activate W                 Raise window W and give it the keyboard.
#   xd_key W KEY...               Send keys (xdotool names: Escape, space, s) to W.
#   xd_click W X Y [BUTTON]       Click inside W at X,Y (1 left, 3 right).
#   xd_close W                    Ask the window manager to close W.
#   xd_screenshot W FILE          Save the content of window W as PNG FILE; 1 when
#                                 W is gone.
#   xd_wait_drawn W [SECONDS]     Wait until window W shows a picture, not the
#                                 black of a game still starting up; 1 on time-out.
#   xd_wait_game [SECONDS]        Wait for the game to end; returns its exit
#                                 status, or 124 (after killing it) on time-out.
#   xd_cleanup                    Kill the game if still running, stop the display,
#                                 remove the temporary folders. Installed as an
#                                 EXIT trap by xd_start_display.
#
# Environment: XD_TIMEOUT (default 20 s) bounds each wait; XD_KEEP=1 keeps the
# temporary folders for a look after a failure; XD_DPI sets the resolution the
# display reports; XD_SCREEN its size and depth (default 1920x1080x24).

XD_TIMEOUT=${XD_TIMEOUT:-20}
XD_NO_DISPLAY=75
XD_XVFB_PID=""
XD_WM_PID=""
XD_GAME_PID=""
XD_TEMP_DIRS=()

# Lowest display number with neither a socket nor a lock file.
xd_free_display() {
  local n
  for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      echo "$n"
      return 0
    fi
  done
  return 1
}

# Waits up to SECONDS for a command to succeed.
xd_wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
  return 0
}

xd_start_display() {
  trap xd_cleanup EXIT
  local n
  for _ in 1 2 3; do
    n=$(xd_free_display) || xd_no_display "no free display number"
    # -noreset: the server must not reset when its first client (xdpyinfo) leaves.
    Xvfb ":$n" -screen 0 "${XD_SCREEN:-1920x1080x24}" ${XD_DPI:+-dpi "$XD_DPI"} +extension GLX -nolisten tcp -noreset >/dev/null 2>&1 &
    XD_XVFB_PID=$!
    # Ready when it answers and the lock is ours: another server may have
    # taken the number in the meantime.
    if xd_wait_for "$XD_TIMEOUT" xdpyinfo -display ":$n" &&
      [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XD_XVFB_PID" ]; then
      break
    fi
    kill "$XD_XVFB_PID" 2>/dev/null
    wait "$XD_XVFB_PID" 2>/dev/null
    XD_XVFB_PID=""
  done
  [ -n "$XD_XVFB_PID" ] || xd_no_display "Xvfb did not start"
  export DISPLAY=":$n"
  # openbox announces itself on the root window once it manages the screen.
  local attempt
  for attempt in 1 2 3; do
    openbox >/dev/null 2>&1 &
    XD_WM_PID=$!
    if xd_wait_for "$XD_TIMEOUT" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
      return 0
    fi
    kill "$XD_WM_PID" 2>/dev/null
    wait "$XD_WM_PID" 2>/dev/null
    XD_WM_PID=""
  done
  xd_no_display "openbox did not start on $DISPLAY"
}

# The status is what tells this apart from a failed test: the callers' own
# handling of a failed start would exit 1.
xd_no_display() {
  echo "xdisplay: the virtual display did not come up: $1" >&2
  exit "$XD_NO_DISPLAY"
}

xd_stop_display() {
  local pid
  for pid in "$XD_WM_PID" "$XD_XVFB_PID"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null
    # Give it a moment, then insist.
    xd_wait_for 5 sh -c "! kill -0 $pid" || kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  XD_WM_PID=""
  XD_XVFB_PID=""
}

xd_start_game() {
  local source_dir=$1
  shift
  local root
  root=$(mktemp -d /tmp/glimmerdeck-e2e.XXXXXX) || return 1
  XD_TEMP_DIRS+=("$root")
  XD_GAME_DIR="$root/game"
  XD_HOME="$root/home"
  XD_GAME_LOG="$root/game-output.txt"
  cp -a "$source_dir" "$XD_GAME_DIR" && mkdir -p "$XD_HOME" || return 1
  (cd "$XD_GAME_DIR" && HOME="$XD_HOME" exec ./glimmerdeck "$@") >"$XD_GAME_LOG" 2>&1 &
  XD_GAME_PID=$!
}

xd_find_window() {
  local seconds=${1:-$XD_TIMEOUT}
  # SDL types WM_NAME as UTF-8, which xdotool's --name skips: match the class.
  # xdotool gives up on an X error (a window vanishing mid-search): search again.
  local deadline=$((SECONDS + seconds)) found
  while [ "$SECONDS" -lt "$deadline" ]; do
    found=$(timeout "$((deadline - SECONDS + 1))" xdotool search --sync --onlyvisible --classname "glimmerdeck" \
      2>/dev/null | head -n 1)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

xd_activate() {
  timeout "$XD_TIMEOUT" xdotool windowactivate --sync "$1" >/dev/null 2>&1
}

xd_key() {
  local window=$1
  shift
  timeout "$XD_TIMEOUT" xdotool key --window "$window" --delay 50 "$@"
}

xd_click() {
  timeout "$XD_TIMEOUT" xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
}

xd_close() {
  timeout "$XD_TIMEOUT" wmctrl -i -c "$1"
}

xd_screenshot() {
  # import waits for a click when the window is gone: look first.
  xwininfo -id "$1" >/dev/null 2>&1 || return 1
  timeout "$XD_TIMEOUT" import -window "$1" "$2"
}

xd_wait_drawn() {
  local window=$1 shot deadline=$((SECONDS + ${2:-$XD_TIMEOUT}))
  shot=$(mktemp /tmp/glimmerdeck-drawn.XXXXXX.ppm) || return 1
  while :; do
    if xd_screenshot "$window" "$shot" 2>/dev/null &&
      [ "$(convert "$shot" -colorspace Gray -format '%[fx:mean > 0.05 ? 1 : 0]' info: 2>/dev/null)" = 1 ]; then
      rm -f "$shot"
      return 0
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      rm -f "$shot"
      return 1
    fi
    sleep 0.1
  done
}

xd_wait_game() {
  local seconds=${1:-$XD_TIMEOUT}
  local pid=$XD_GAME_PID
  [ -n "$pid" ] || return 1
  if ! xd_wait_for "$seconds" sh -c "! kill -0 $pid"; then
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    XD_GAME_PID=""
    return 124
  fi
  wait "$pid"
  local status=$?
  XD_GAME_PID=""
  return "$status"
}

xd_cleanup() {
  if [ -n "$XD_GAME_PID" ]; then
    kill -9 "$XD_GAME_PID" 2>/dev/null
    wait "$XD_GAME_PID" 2>/dev/null
    XD_GAME_PID=""
  fi
  xd_stop_display
  if [ "${XD_KEEP:-0}" != 1 ]; then
    local dir
    for dir in "${XD_TEMP_DIRS[@]}"; do rm -rf "$dir"; done
  fi
  XD_TEMP_DIRS=()
}
