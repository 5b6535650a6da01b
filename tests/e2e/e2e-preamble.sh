# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The opening every end-to-end test shares, sourced as its first line:
#   source "$(dirname "$0")/e2e-preamble.sh" display|no-display [HELPER...]
# display loads the X display harness named by HARNESS; no-display is for a
# test that starts no display of its own. e2e-lib.sh's checks come next, then
# each HELPER's e2e-HELPER.sh (menu, cards, audio) in the order given.
# The first word is required: a sourced file given no words would see the
# test's own arguments instead.
set -u
# The runner's own locale and desktop must not reach the game: LANG picks its
# first language, LC_ALL its window title's encoding, and a Wayland session or
# SDL_VIDEODRIVER would take it off the test's display. A test that wants a
# language exports its own LANG after this.
export LANG=C.UTF-8
unset LC_ALL LANGUAGE WAYLAND_DISPLAY SDL_VIDEODRIVER
case ${1:-} in
  display)
    # shellcheck source=harness/xdisplay.sh
    source "$HARNESS"
    ;;
  no-display) ;;
  *)
    echo "e2e-preamble.sh: the first word is display or no-display, not '${1:-}'" >&2
    exit 2
    ;;
esac
shift
# The pack writer and the pictures the data pack is made from, in the build
# tree beside the game folder unless CTest names them; the helpers read them.
ZELKPACK=${ZELKPACK:-$GAME_DIR/../tools/zelkpack/zelkpack}
ASSET_DIR=${ASSET_DIR:-$GAME_DIR/../data/assets}
# shellcheck source=e2e-lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/e2e-lib.sh"
for e2e_helper in "$@"; do
  # shellcheck source=/dev/null
  . "$(dirname "${BASH_SOURCE[0]}")/e2e-$e2e_helper.sh"
done
unset e2e_helper

# shellcheck disable=SC2034 # for the tests that read the game's log
TAB=$'\t'
# No sound card here: SDL's disk driver writes the mix to nowhere. A test
# that listens to the music names its own file.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
