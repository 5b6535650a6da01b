#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lists every #include in src/ that points up the layer order and fails if
# there is one. Top to bottom; a folder may include itself and anything below:
#   main -> sdl (the owner and the message box) -> sdl/photos -> sdl/screen -> sdl/input
#        -> sdl/text -> sdl/images -> sdl/sound -> posix -> shell -> menus
#        -> game, screenshot -> audio -> presentation -> ending -> i18n
#        -> config -> state -> platform -> packs, redraw
# game and screenshot sit side by side and do not include one another; so do
# packs and redraw. Each folder of sdl/ holds one facility.

src=$(cd "$(dirname "$0")/../src" && pwd) || exit 2

layer() {
    case $1 in
    main.cpp) echo 20 ;;
    sdl/photos/*) echo 18 ;;
    sdl/screen/*) echo 17 ;;
    sdl/input/*) echo 16 ;;
    sdl/text/*) echo 15 ;;
    sdl/images/*) echo 14 ;;
    sdl/sound/*) echo 13 ;;
    sdl/*/*) echo 0 ;;
    sdl/*) echo 19 ;;
    posix/*) echo 12 ;;
    shell/*) echo 11 ;;
    menus/*) echo 10 ;;
    game/* | screenshot/*) echo 9 ;;
    audio/*) echo 8 ;;
    presentation/*) echo 7 ;;
    ending/*) echo 6 ;;
    i18n/*) echo 5 ;;
    config/*) echo 4 ;;
    state/*) echo 3 ;;
    platform/*) echo 2 ;;
    packs/* | redraw/*) echo 1 ;;
    *) echo 0 ;;
    esac
}

# The folder a file lies in: the first one below src/, or below src/sdl/.
folder() {
    case $1 in
    sdl/*/*) echo "sdl/$(echo "${1#sdl/}" | cut -d/ -f1)" ;;
    */*) echo "${1%%/*}" ;;
    *) echo "$1" ;;
    esac
}

found=0
cd "$src" || exit 2
for file in $(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort); do
    from=$(layer "$file")
    if [ "$from" -eq 0 ]; then
        echo "$file: folder outside the layer order"
        found=1
        continue
    fi
    grep -n '^#include "' "$file" | while IFS=: read -r line text; do
        target=$(echo "$text" | sed 's/^#include "\([^"]*\)".*/\1/')
        [ "$(folder "$target")" = "$(folder "$file")" ] && continue
        to=$(layer "$target")
        if [ "$to" -eq 0 ] || [ "$to" -ge "$from" ]; then
            echo "$file:$line: $target"
        fi
    done
done | { found_up=0; while IFS= read -r hit; do echo "$hit"; found_up=1; done; exit $found_up; } || found=1
exit $found
