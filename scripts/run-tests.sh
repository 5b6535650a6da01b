#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every tier: all tests of the main build (unit, scene, platform and
# end-to-end under Xvfb), the unit and scene tests again under ASan and UBSan,
# and a short run of every fuzz target. Exits non-zero on any failure, and
# when a tier or a fuzz target is missing.
set -uo pipefail
build=$1 asan=$2 fuzz=$3 seconds=$4
seeds=$(cd "$(dirname "$0")/../tests/fuzz" && pwd)
status=0

# A selection that matches no test is a failure, not an empty pass.
run_ctest() { ctest --output-on-failure --no-tests=error "$@"; }

echo "== tests of the game build"
run_ctest --test-dir "$build" -j 2 -E '^(e2e\.|platform_tests)' || status=1

# Tests on a virtual display with software rendering. The harness exits with a
# status of its own when the display did not come up on a busy machine, which
# CTest reports as skipped: only those run once more, and a second miss fails.
# A test that failed on a display that came up is not run again.
display_tests() {
  local out
  out=$(mktemp)
  run_ctest --test-dir "$build" "$@" | tee "$out"
  local result=${PIPESTATUS[0]}
  no_display=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$out" | paste -sd ' ')
  rm -f "$out"
  return "$result"
}
echo "== platform and end-to-end tests under Xvfb"
display_tests -R '^(e2e\.|platform_tests)' || status=1
if [ -n "$no_display" ]; then
  echo "== the display did not come up for: $no_display; running these once more"
  names=${no_display//./\\.}
  display_tests -R "^(${names// /|})\$" || status=1
  if [ -n "$no_display" ]; then
    echo "the display did not come up again for: $no_display"
    status=1
  fi
fi

echo "== unit and scene tests under AddressSanitizer and UndefinedBehaviorSanitizer"
run_ctest --test-dir "$asan" -j 2 || status=1

# Each target starts from a copy of its seed corpus (the repository is never
# written) with its dictionary, if it has one. The round trip and the language
# pack reach their depth from the seeds at once and cost more per run: a
# quarter of the time keeps the whole test run short.
echo "== fuzz targets, ${seconds}s each (round trip and language pack a quarter of it)"
# Every fuzz_NAME.cpp has a target: one that was not built is a failure.
passed=0 failed=0
for source in "$seeds"/fuzz_*.cpp; do
  [ -e "$source" ] || break
  name=$(basename "$source" .cpp)
  target=$fuzz/tests/fuzz/$name
  if [ ! -x "$target" ]; then
    echo "$name: FAILED (no target $target)"
    failed=$((failed + 1)); status=1
    continue
  fi
  corpus=$(mktemp -d)
  [ -d "$seeds/corpus/$name" ] && cp -R "$seeds/corpus/$name/." "$corpus/"
  options=(-max_total_time="$seconds" -print_final_stats=0)
  case $name in
    fuzz_brieflz_roundtrip | fuzz_langpack) options[0]=-max_total_time=$(((seconds + 3) / 4)) ;;
  esac
  [ -f "$seeds/$name.dict" ] && options+=(-dict="$seeds/$name.dict")
  if "$target" "${options[@]}" "$corpus" >"$corpus.log" 2>&1; then
    echo "$name: ok ($(grep -o 'DONE.*' "$corpus.log" | tail -n 1))"
    passed=$((passed + 1))
  else
    echo "$name: FAILED"; tail -n 40 "$corpus.log"
    failed=$((failed + 1)); status=1
  fi
  rm -rf "$corpus" "$corpus.log"
done
echo "fuzz: $passed passed, $failed failed"
if [ $((passed + failed)) -eq 0 ]; then
  echo "fuzz: FAILED, no fuzz target in $seeds"
  status=1
fi
exit $status
