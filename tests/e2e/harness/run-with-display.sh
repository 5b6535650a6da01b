#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# run-with-display.sh CMD [ARG...]
# Starts a virtual X display with a window manager, runs CMD on it with
# DISPLAY set, stops the display and returns CMD's exit status (75 when the
# display could not be started). CTest runs the platform tests through it.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xdisplay.sh
source "$here/xdisplay.sh"

command_pid=""
# A time-out from CTest must not leave the display or the command behind.
on_signal() {
  [ -n "$command_pid" ] && kill "$command_pid" 2>/dev/null
  exit 143
}
trap on_signal TERM INT HUP

# As for the game in the end-to-end tests: the runner's locale and desktop stay out.
export LANG=C.UTF-8
unset LC_ALL LANGUAGE WAYLAND_DISPLAY SDL_VIDEODRIVER
xd_start_display
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
xd_cleanup
exit "$status"
