#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes OUT/glimmerdeck-<version>.tar.xz (OUT is build unless given) from the
# committed tree, HEAD, unpacking into a folder of the same name. The version
# is the one in the committed CMakeLists.txt, so name and contents agree.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build}

version=$(git show HEAD:CMakeLists.txt | sed -n 's/^project(Glimmerdeck VERSION \([0-9][0-9.]*\)[ )].*/\1/p')
[ -n "$version" ] || { echo "make-dist: no project(Glimmerdeck VERSION ...) in the committed CMakeLists.txt" >&2; exit 1; }
name=glimmerdeck-$version

if [ -n "$(git status --porcelain)" ]; then
  echo "make-dist: uncommitted changes and new files are not in the tarball" >&2
fi
mkdir -p "$out"
# Written beside its place and renamed, so a failure leaves no partial tarball.
partial=$(mktemp "$out/.$name.XXXXXX")
trap 'rm -f "$partial"' EXIT
# Files 644 and folders 755, as in a Debian source tarball (git writes 664).
git -c tar.umask=0022 archive --format=tar --prefix="$name/" HEAD | xz >"$partial"
chmod 644 "$partial"
mv "$partial" "$out/$name.tar.xz"
trap - EXIT
echo "$out/$name.tar.xz"
