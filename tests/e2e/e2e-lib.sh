# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks shared by the end-to-end tests: each failed check is reported, the
# test goes on, and finish exits non-zero when any check failed.
E2E_FAILURES=0

fail() {
  echo "FAIL: $*" >&2
  [ -n "${XD_GAME_LOG:-}" ] && [ -f "$XD_GAME_LOG" ] && tail -n 20 "$XD_GAME_LOG" >&2
  exit 1
}

expect_eq() {
  if [ "$1" = "$2" ]; then
    echo "ok: $3"
  else
    echo "FAIL: $3: got '$1', expected '$2'" >&2
    E2E_FAILURES=$((E2E_FAILURES + 1))
  fi
}

expect_true() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAIL: $what" >&2
    E2E_FAILURES=$((E2E_FAILURES + 1))
  fi
}

# Mean brightness (0..1) of a PNG, or of a region WxH+X+Y of it.
brightness() {
  local file=$1 region=${2:-}
  if [ -n "$region" ]; then
    convert "$file" -crop "$region" +repage -colorspace Gray -format '%[fx:mean]' info:
  else
    convert "$file" -colorspace Gray -format '%[fx:mean]' info:
  fi
}

# Sets GAME_COPY to a fresh copy of the game folder with a preferences file
# beside the executable, so the game keeps everything it writes there.
game_with_prefs() {
  GAME_COPY=$(mktemp -d /tmp/glimmerdeck-gamecopy.XXXXXX)
  XD_TEMP_DIRS+=("$GAME_COPY")
  cp -a "$GAME_DIR/." "$GAME_COPY/"
  printf '%b' "$1" >"$GAME_COPY/Glimmerdeck.prefs"
}

finish() {
  if [ "$E2E_FAILURES" -ne 0 ]; then
    echo "$E2E_FAILURES check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
