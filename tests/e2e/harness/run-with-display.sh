#!/usr/bin/env bash
# run-with-display.sh CMD [ARG...]
# Starts a virtual X display with a window manager, runs CMD on it with
# DISPLAY set, stops the display and returns CMD's exit status (1 when the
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

if ! xd_start_display; then
  echo "run-with-display: the virtual display did not start" >&2
  exit 1
fi
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
xd_cleanup
exit "$status"
