#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every language file holds exactly the keys of the English one, the reference:
# lists each missing or extra key, a file without its byte order mark or
# without its own name, and fails if there is one.

languages=$(cd "$(dirname "$0")/../data/languages" && pwd) || exit 2
reference=$languages/en_GB.language

# The keys of a file, one a line, sorted: every "key = text" line.
keys() {
    sed -n 's/^[[:space:]]*\([A-Za-z][A-Za-z0-9_]*\)[[:space:]]*=.*/\1/p' "$1" | sort
}

status=0
count=0
for file in "$languages"/*.language; do
    name=$(basename "$file")
    count=$((count + 1))
    if [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' \n')" != efbbbf ]; then
        echo "$name: no UTF-8 byte order mark"
        status=1
    fi
    if ! grep -q '^tLangFileNAME[[:space:]]*=[[:space:]]*[^[:space:]]' "$file"; then
        echo "$name: no tLangFileNAME"
        status=1
    fi
    keys "$reference" >"${TMPDIR:-/tmp}/keys-reference.$$"
    keys "$file" | diff "${TMPDIR:-/tmp}/keys-reference.$$" - |
        sed -n "s/^< /$name: missing /p; s/^> /$name: extra /p" >"${TMPDIR:-/tmp}/keys-diff.$$"
    if [ -s "${TMPDIR:-/tmp}/keys-diff.$$" ]; then
        cat "${TMPDIR:-/tmp}/keys-diff.$$"
        status=1
    fi
    rm -f "${TMPDIR:-/tmp}/keys-reference.$$" "${TMPDIR:-/tmp}/keys-diff.$$"
done
[ "$count" -gt 1 ] || { echo "no language files in $languages"; exit 1; }
[ "$status" -eq 0 ] && echo "$count language files, each with the keys of en_GB.language"
exit $status
