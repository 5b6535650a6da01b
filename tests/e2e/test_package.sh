#!/usr/bin/env bash
# The Debian package made by CPack holds exactly what an install with prefix /usr
# puts in place, owned by root, with the link kept; its control fields name the
# section, the maintainer set in the build and what the game needs at run time;
# lintian finds no errors (its warnings are shown).
set -u
. "$(dirname "$0")/e2e-lib.sh"

BUILD_DIR=$(dirname "$GAME_DIR")
[ -f "$BUILD_DIR/CPackConfig.cmake" ] || fail "no CPack configuration in $BUILD_DIR"
for tool in cpack dpkg-deb lintian; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
root=$(mktemp -d /tmp/glimmerdeck-package.XXXXXX) || fail "no temporary folder"
trap 'rm -rf "$root"' EXIT

# Made outside the build folder, so a package built by hand is left alone.
(cd "$BUILD_DIR" && cpack -G DEB -B "$root/package") >"$root/cpack.txt" 2>&1 ||
  fail "cpack: $(tail -n 5 "$root/cpack.txt")"
deb=$(ls "$root"/package/glimmerdeck_*.deb 2>/dev/null)
[ "$(printf '%s\n' "$deb" | grep -c .)" = 1 ] || fail "expected one package, found: $deb"
DESTDIR="$root/stage" cmake --install "$BUILD_DIR" --prefix /usr >"$root/install.txt" 2>&1 ||
  fail "cmake --install: $(tail -n 5 "$root/install.txt")"

# Mode, path and link target of every entry; directories without their final "/".
listing=$(dpkg-deb -c "$deb")
from_package=$(printf '%s\n' "$listing" | awk '$6 != "./" {
    path = $6; sub(/\/$/, "", path); line = $1 " " path
    for (i = 7; i <= NF; i++) line = line " " $i
    print line }' | LC_ALL=C sort)
from_install=$(cd "$root/stage" &&
  find . -mindepth 1 \( -type l -printf '%M %p -> %l\n' \) -o -printf '%M %p\n' | LC_ALL=C sort)
expect_eq "$from_package" "$from_install" "package contents match the install"
expect_eq "$(printf '%s\n' "$listing" | awk '{ print $2 }' | sort -u)" "root/root" "everything owned by root"

field() { dpkg-deb -f "$deb" "$1"; }
expect_eq "$(field Package) $(field Version) $(field Architecture)" \
  "glimmerdeck $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt") $(dpkg --print-architecture)" \
  "name, version and architecture"
expect_eq "$(field Section)" "games" "section"
expect_eq "$(field Maintainer)" "$(sed -n 's/^GLIMMER_MAINTAINER:STRING=//p' "$BUILD_DIR/CMakeCache.txt")" \
  "maintainer from the build setting"
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | LC_ALL=C sort)
for package in fonts-lato libgl1 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libarchive13 \
  libpangocairo-1.0-0 libc6; do
  expect_true "depends on $package" grep -qx "$package" <<<"$depends"
done

lintian_output=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges')
echo "lintian:"
echo "${lintian_output:-  (nothing to report)}"
expect_eq "$(grep -c '^E:' <<<"$lintian_output")" "0" "no lintian errors"
finish
