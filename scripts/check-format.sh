#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lists every C++ file of src/, tests/, tools/ and bench/ that clang-format
# would change under the .clang-format at the top, and fails if there is one.
# It changes nothing; `clang-format-14 -i FILE` formats a file.
# Exit status: 0 all formatted, 1 some file is not, 2 the check could not run.
set -u
CLANG_FORMAT=${CLANG_FORMAT:-clang-format-14}
FOLDERS=(src tests tools bench)

cd "$(dirname "$0")/.." || exit 2
command -v "$CLANG_FORMAT" >/dev/null || {
  echo "check-format: $CLANG_FORMAT is missing (scripts/install-deps.sh installs it)" >&2
  exit 2
}
# Without it clang-format would quietly fall back to a style of its own.
[ -f .clang-format ] || {
  echo "check-format: no .clang-format in $PWD" >&2
  exit 2
}

# Tracked files and new ones that are not ignored; an unpacked tarball has no
# git, and then every such file in the folders counts.
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- "${FOLDERS[@]/%//*.cpp}" "${FOLDERS[@]/%//*.h}"
  else
    find "${FOLDERS[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null
  fi
}

checked=0
unformatted=()
while IFS= read -r file; do
  # A file deleted but not yet committed is still listed.
  [ -f "$file" ] || continue
  checked=$((checked + 1))
  "$CLANG_FORMAT" --style=file --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(list_sources | sort -u)

[ "$checked" -gt 0 ] || {
  echo "check-format: no C++ files found in ${FOLDERS[*]}" >&2
  exit 2
}
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'not formatted: %s\n' "${unformatted[@]}" >&2
  echo "check-format: ${#unformatted[@]} of $checked files would change" >&2
  exit 1
fi
echo "check-format: all $checked files formatted"
