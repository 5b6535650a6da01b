#!/usr/bin/env bash
# Runs every tier: all tests of the main build (unit, scene, platform and
# end-to-end under Xvfb), the unit and scene tests again under ASan and UBSan,
# and a short run of every fuzz target. Exits non-zero on any failure.
set -uo pipefail
build=$1 asan=$2 fuzz=$3 seconds=$4
seeds=$(cd "$(dirname "$0")/../tests/fuzz" && pwd)
status=0

echo "== tests of the game build"
ctest --test-dir "$build" --output-on-failure -j 2 -E '^(e2e\.|platform_tests)' || status=1

# Tests on a virtual display with software rendering: a display that fails to
# come up on a busy machine gets one more try; a real fault fails both.
echo "== platform and end-to-end tests under Xvfb"
ctest --test-dir "$build" --output-on-failure -R '^(e2e\.|platform_tests)' --repeat until-pass:2 || status=1

echo "== unit and scene tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --test-dir "$asan" --output-on-failure -j 2 || status=1

# Each target starts from a copy of its seed corpus (the repository is never
# written) with its dictionary, if it has one. The round trip and the language
# pack reach their depth from the seeds at once and cost more per run: a
# quarter of the time keeps the whole test run short.
echo "== fuzz targets, ${seconds}s each (round trip and language pack a quarter of it)"
passed=0 failed=0
for target in "$fuzz"/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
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
exit $status
