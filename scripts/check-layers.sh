#!/bin/sh
# Lists every #include in src/ that points up the layer order and fails if
# there is one. Top to bottom; a folder may include itself and anything below:
#   main -> platform/sdl -> platform/system -> shell -> menus
#        -> game, audio, screenshot -> presentation -> ending -> i18n
#        -> config -> state -> platform
# game, audio and screenshot sit side by side and do not include one another.

src=$(cd "$(dirname "$0")/../src" && pwd) || exit 2

layer() {
    case $1 in
    main.cpp) echo 12 ;;
    platform/sdl/*) echo 11 ;;
    platform/system/*) echo 10 ;;
    shell/*) echo 9 ;;
    menus/*) echo 8 ;;
    game/* | audio/* | screenshot/*) echo 7 ;;
    presentation/*) echo 6 ;;
    ending/*) echo 5 ;;
    i18n/*) echo 4 ;;
    config/*) echo 3 ;;
    state/*) echo 2 ;;
    platform/*) echo 1 ;;
    *) echo 0 ;;
    esac
}

folder() {
    case $1 in
    platform/sdl/* | platform/system/*) echo "${1%/*}" ;;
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
