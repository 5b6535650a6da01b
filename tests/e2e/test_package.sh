#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package made by CPack holds exactly what an install with prefix /usr
# puts in place, owned by root, with the link kept; its control fields name the
# section, the maintainer set in the build and what the game needs at run time.
# Its copyright file is machine-readable and gives every file a licence whose
# text it holds or points to; the licence texts in the source are Debian's own;
# the changelog and the metadata name this version. lintian finds no error and
# no warning.
source "$(dirname "$0")/e2e-preamble.sh" no-display

BUILD_DIR=$(dirname "$GAME_DIR")
[ -f "$BUILD_DIR/CPackConfig.cmake" ] || fail "no CPack configuration in $BUILD_DIR"
for tool in cpack dpkg-deb dpkg-parsechangelog lintian; do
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
  libpangocairo-1.0-0 libgdk-pixbuf-2.0-0 libc6; do
  expect_true "depends on $package" grep -qx "$package" <<<"$depends"
done
recommends=$(field Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | LC_ALL=C sort)
for package in webp-pixbuf-loader heif-gdk-pixbuf; do
  expect_true "recommends $package" grep -qx "$package" <<<"$recommends"
done

# Debian's python3, which has python3-debian; a python3 earlier on PATH may not.
/usr/bin/python3 -c 'import debian.copyright' 2>/dev/null || fail "python3-debian is not installed"
SOURCE_DIR=$(sed -n 's/^Glimmerdeck_SOURCE_DIR:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")
[ -d "$SOURCE_DIR/LICENSES" ] || fail "no LICENSES folder in the source '$SOURCE_DIR'"
version=$(field Version)
dpkg-deb -x "$deb" "$root/unpacked" || fail "dpkg-deb -x"
doc="$root/unpacked/usr/share/doc/glimmerdeck"
copyright="$doc/copyright"

# The licence of every file in the package as the copyright file gives it, one
# "path: licence" line each, then "missing text: <name>" for each licence named
# without its text. Parsing is strict: a malformed file fails.
(cd "$root/unpacked" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort |
  /usr/bin/python3 -c '
import re, sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    doc = Copyright(f, strict=True)
texts = {p.license.synopsis for p in doc.all_license_paragraphs() if p.license.text.strip()}
named = set()
for path in sys.stdin.read().split():
    paragraph = doc.find_files_paragraph(path)
    synopsis = paragraph.license.synopsis if paragraph else "(none)"
    print(f"{path}: {synopsis}")
    if paragraph:
        named.update(re.split(r"\s+(?:and|or)\s+", synopsis))
        if paragraph.license.text.strip():
            texts.add(synopsis)
for name in sorted(named - texts):
    print(f"missing text: {name}")
' "$copyright") >"$root/licences.txt" 2>&1
parse_status=$?
expect_eq "$parse_status" "0" "copyright file is machine-readable"
[ "$parse_status" = 0 ] || tail -n 3 "$root/licences.txt" >&2
licences=$(cat "$root/licences.txt")
expect_eq "$(grep -c ': (none)$' <<<"$licences")" "0" "every packaged file has a licence in the copyright file"
expect_eq "$(grep '^missing text: ' <<<"$licences")" "" "every licence named has its text"
app=usr/share/icons/hicolor/48x48/apps/example.quillfen.glimmerdeck.png
expect_eq "$(grep -E "^(usr/games/glimmerdeck|usr/lib/games/glimmerdeck/.*|usr/share/metainfo/.*|$app): " <<<"$licences")" \
"usr/games/glimmerdeck: GPL-3+
usr/lib/games/glimmerdeck/GlimmerdeckData.zelk: GPL-3+ and OFL-1.1
usr/lib/games/glimmerdeck/GlimmerdeckLanguages.zelk: GPL-3+
usr/lib/games/glimmerdeck/glimmerdeck: GPL-3+
usr/lib/games/glimmerdeck/glimmerdeck-fonts.conf: GPL-3+
$app: GPL-3+ and OFL-1.1
usr/share/metainfo/example.quillfen.glimmerdeck.metainfo.xml: CC0-1.0" "our files are GPL-3+, the metadata CC0-1.0, the pictures with font glyphs also OFL-1.1"
expect_true "GPL-3+ points to Debian's full text" grep -qx ' version 3 can be found in "/usr/share/common-licenses/GPL-3".' "$copyright"
# The OFL paragraph, from its first text line to the end, de-indented.
expect_eq "$(sed -n '/^License: OFL-1.1$/,/^$/{/^License:/d; s/^ //; s/^\.$//; p}' "$copyright")" \
  "$(cat "$SOURCE_DIR/LICENSES/OFL-1.1.txt")" "OFL text in the copyright file as in LICENSES"
expect_true "LICENSES GPL text is Debian's" cmp -s "$SOURCE_DIR/LICENSES/GPL-3.0-or-later.txt" /usr/share/common-licenses/GPL-3
expect_true "COPYING is Debian's GPL text" cmp -s "$SOURCE_DIR/COPYING" /usr/share/common-licenses/GPL-3
expect_true "LICENSES CC0 text is Debian's" cmp -s "$SOURCE_DIR/LICENSES/CC0-1.0.txt" /usr/share/common-licenses/CC0-1.0
expect_eq "$(awk '/^License: OFL-1.1$/ { on = 1; next } on && /^$/ { exit } on { print ($0 == " .") ? "" : substr($0, 2) }' \
  /usr/share/doc/fonts-lato/copyright)" "$(cat "$SOURCE_DIR/LICENSES/OFL-1.1.txt")" "LICENSES OFL text is fonts-lato's"

# A release adds its own entry to the changelog and to the metadata, on one day.
zcat "$doc/changelog.gz" >"$root/changelog"
expect_eq "$(dpkg-parsechangelog -l "$root/changelog" -S Version)" "$version" "newest changelog entry is this version"
metainfo="$root/unpacked/usr/share/metainfo/example.quillfen.glimmerdeck.metainfo.xml"
release=$(grep -o '<release [^>]*>' "$metainfo" | head -n 1)
expect_eq "$(sed -n 's/.* version="\([^"]*\)".*/\1/p' <<<"$release")" "$version" "newest metadata release is this version"
expect_eq "$(sed -n 's/.* date="\([^"]*\)".*/\1/p' <<<"$release")" \
  "$(date -u -d "$(dpkg-parsechangelog -l "$root/changelog" -S Date)" +%F)" "metadata release dated as the changelog entry"

lintian_output=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1)
lintian_status=$?
lintian_output=$(grep -v 'running with root privileges' <<<"$lintian_output")
echo "lintian:"
echo "${lintian_output:-  (nothing to report)}"
expect_eq "$lintian_status" "0" "lintian exit status"
expect_eq "$(grep -E '^[EW]: ' <<<"$lintian_output")" "" "no lintian error or warning"
finish
