# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Reading a running game from its window, as a player reads it: whether the
# menu is up, where each cell of the board is, whether it shows the back, and
# which face it shows. Faces are told apart by a small signature of the cell
# (8x8 block means of its inner square); a face seen before gets the same
# number again. Source after xdisplay.sh and e2e-lib.sh; needs CARDS_W and
# CARDS_H, the window's size, and DISPLAY. Cells are numbered row by row over
# the board laid out, the whole grid of 8 by 6 or a smaller game's block.

# True when the capture FILE shows the menu panel (678x640, centred): red
# below its last entry.
menu_in() {
  convert "$1" -crop 560x40+$(((CARDS_W - 678) / 2 + 59))+$(((CARDS_H - 640) / 2 + 570)) +repage \
    -format '%[fx:mean.r > 0.5 && mean.g < 0.2 ? 1 : 0]' info: | grep -q 1
}

# Waits up to SECONDS until window W shows the menu, leaving the capture in
# FILE. Space skips a splash and does nothing elsewhere.
wait_menu() {
  local window=$1 file=$2 deadline=$((SECONDS + $3))
  xd_wait_drawn "$window" "$3" || return 1
  until xd_screenshot "$window" "$file" && menu_in "$file"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    xd_key "$window" space
    sleep 0.3
  done
}

# Board geometry as the game lays it out for a block of COLUMNS by ROWS
# cards (the whole grid, 8 by 6, when not given), centred on the window.
cards_layout() {
  CARDS_COLUMNS=${1:-8}
  CARDS_ROWS=${2:-6}
  CARD_SIZE=$(((CARDS_H - 60) / 6))
  BOARD_X=$(((CARDS_W - CARDS_COLUMNS * (CARD_SIZE + 10)) / 2 + 5))
  BOARD_Y=$(((CARDS_H - CARDS_ROWS * (CARD_SIZE + 10)) / 2 + 5))
}

# The cell N (row by row) whose square holds the point X Y, strictly inside
# as a click must be; fails for a point in a gap or off the board.
cards_cell_at() {
  local pitch=$((CARD_SIZE + 10)) dx=$(($1 - BOARD_X)) dy=$(($2 - BOARD_Y))
  [ "$dx" -gt 0 ] && [ "$dy" -gt 0 ] || return 1
  local column=$((dx / pitch)) row=$((dy / pitch)) inx=$((dx % pitch)) iny=$((dy % pitch))
  [ "$column" -lt "$CARDS_COLUMNS" ] && [ "$row" -lt "$CARDS_ROWS" ] || return 1
  [ "$inx" -gt 0 ] && [ "$inx" -lt "$CARD_SIZE" ] && [ "$iny" -gt 0 ] && [ "$iny" -lt "$CARD_SIZE" ] || return 1
  echo $((row * CARDS_COLUMNS + column))
}

# Centre of cell N (row by row) as "X Y".
cards_centre() {
  local n=$1
  echo $((BOARD_X + (CARD_SIZE + 10) * (n % CARDS_COLUMNS) + CARD_SIZE / 2)) \
    $((BOARD_Y + (CARD_SIZE + 10) * (n / CARDS_COLUMNS) + CARD_SIZE / 2))
}

# The reader grabs the cells straight from the window through Xlib (no
# program to start per look, which matters on a busy machine) and answers
# one question per line:
#   back              takes cell 0 as the back; prints how many of the
#                     board's cells show that back
#   layout X Y C R    reads the cells of a board of C by R cards with the
#                     first card at X Y from now on, keeping what it learnt
#   look N...         prints for each cell "back", "face:K" when it shows face
#                     K seen before, or "other" (a new face, a fading card, the
#                     empty board); nothing is learnt
#   keep              keeps the cells of the last look
#   learn last|kept N prints the number K of the face cell N showed in the
#                     last or the kept look, giving a face not seen before the
#                     next number; "back" if it showed the back. Only for a
#                     cell known to have shown a whole face.
#   spread            prints the smallest difference between two faces learnt,
#                     which should leave a wide margin above the tolerance
CARDS_TOOL_PROGRAM=$(
  cat <<'EOF'
import ctypes, sys

window, size, board_x, board_y, columns, rows = (int(v, 0) for v in sys.argv[1:7])
INSET = 10      # the card's frame and corners stay out of the signature
GRID = 8
SAME = 6.0      # mean difference per channel (0..255) within one picture


class XImage(ctypes.Structure):
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int),
                ('xoffset', ctypes.c_int), ('format', ctypes.c_int),
                ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int),
                ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int),
                ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int)]


xlib = ctypes.CDLL('libX11.so.6')
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XGetImage.restype = ctypes.POINTER(XImage)
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
# A failed grab must not end the reader, as Xlib's default handler would.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
xlib.XSetErrorHandler(ERROR_HANDLER)
display = xlib.XOpenDisplay(None)
if not display:
    sys.exit('cards reader: cannot open the display')
ALL_PLANES, Z_PIXMAP = 0xFFFFFFFF, 2


def grab_cell(n):
    x = board_x + (size + 10) * (n % columns) + INSET
    y = board_y + (size + 10) * (n // columns) + INSET
    inner = size - 2 * INSET
    image = xlib.XGetImage(display, window, x, y, inner, inner, ALL_PLANES, Z_PIXMAP)
    if not image:
        raise ValueError('cannot grab cell %d' % n)
    try:
        picture = image.contents
        if picture.bits_per_pixel != 32:
            raise ValueError('%d bits per pixel' % picture.bits_per_pixel)
        stride = picture.bytes_per_line
        data = ctypes.string_at(picture.data, stride * inner)
    finally:
        xlib.XDestroyImage(image)
    sig = []
    for by in range(GRID):
        for bx in range(GRID):
            sums = [0, 0, 0]
            count = 0
            for row in range(by * inner // GRID, (by + 1) * inner // GRID, 2):
                for col in range(bx * inner // GRID, (bx + 1) * inner // GRID, 2):
                    p = row * stride + col * 4
                    sums[0] += data[p]
                    sums[1] += data[p + 1]
                    sums[2] += data[p + 2]
                    count += 1
            sig.extend(v / count for v in sums)
    return sig


def distance(a, b):
    return sum(abs(x - y) for x, y in zip(a, b)) / len(a)


back = None
faces = []
last = {}
kept = {}


def classify(sig):
    if back is not None and distance(sig, back) < SAME:
        return 'back', None
    near = [distance(sig, face) for face in faces]
    best = min(range(len(faces)), key=near.__getitem__, default=None)
    if best is not None and near[best] < SAME:
        return 'face:%d' % best, best
    return 'other', None


def answer(words):
    global back, kept, board_x, board_y, columns, rows
    if words[0] == 'back':
        sigs = [grab_cell(n) for n in range(columns * rows)]
        back = sigs[0]
        return sum(1 for sig in sigs if distance(sig, back) < SAME)
    if words[0] == 'layout':
        board_x, board_y, columns, rows = (int(v) for v in words[1:5])
        return 'layout'
    if words[0] == 'look':
        for n in words[1:]:
            last[int(n)] = grab_cell(int(n))
        return ' '.join(classify(last[int(n)])[0] for n in words[1:])
    if words[0] == 'keep':
        kept = dict(last)
        return 'kept'
    if words[0] == 'learn':
        sig = (last if words[1] == 'last' else kept)[int(words[2])]
        word, known = classify(sig)
        if word == 'back':
            return word
        if known is None:
            faces.append(sig)
            known = len(faces) - 1
        return known
    if words[0] == 'spread':
        pairs = [distance(a, b) for i, a in enumerate(faces) for b in faces[i + 1:]]
        return '%.1f' % min(pairs, default=0)
    return 'unknown command ' + words[0]


for line in sys.stdin:
    try:
        print(answer(line.rstrip('\n').split('\t')), flush=True)
    except (KeyError, ValueError, IndexError) as error:
        print('error ' + str(error).replace('\n', ' '), flush=True)
EOF
)

# Starts the reader for window W; call it from the test's own shell (not
# inside $(...)) after cards_layout.
cards_tool_start() {
  CARDS_WINDOW=$1
  coproc CARDS_TOOL {
    exec python3 -u -c "$CARDS_TOOL_PROGRAM" "$1" "$CARD_SIZE" "$BOARD_X" "$BOARD_Y" "$CARDS_COLUMNS" "$CARDS_ROWS"
  }
}

cards_tool() {
  local IFS=$'\t' reply
  printf '%s\n' "$*" >&"${CARDS_TOOL[1]}" || return 1
  read -r -t 60 -u "${CARDS_TOOL[0]}" reply || return 1
  echo "$reply"
}

# Clicks cell N until the window shows it turned (the game ignores clicks
# while a pair is showing or fading). Leaves in $look the readings of N and
# of the further cells given.
cards_click_until_turned() {
  local n=$1 x y polls=0 deadline=$((SECONDS + 30))
  read -r x y <<<"$(cards_centre "$n")"
  while [ "$SECONDS" -lt "$deadline" ]; do
    [ $((polls % 4)) -eq 0 ] && xd_click "$CARDS_WINDOW" "$x" "$y"
    polls=$((polls + 1))
    sleep 0.2
    look=$(cards_tool look "$@")
    [ "${look%% *}" != back ] && return 0
  done
  fail "cell $n did not turn within 30 s (seed ${GLIMMERDECK_SEED:-?})"
}

# Turns the first card of a turn, which stays still until the second is
# turned, and sets $face to its number.
cards_turn_first() {
  cards_click_until_turned "$1"
  face=$(cards_tool learn last "$1")
  case $face in
  [0-9] | 1[0-9] | 2[0-3]) ;;
  *) fail "cell $1 read as '$face' (seed ${GLIMMERDECK_SEED:-?})" ;;
  esac
  [ -z "${cleared[$face]:-}" ] || fail "face $face read on a third cell $1 (seed ${GLIMMERDECK_SEED:-?})"
  [ "$face" -ge "$faces" ] && faces=$((face + 1))
}

# Turns C, an unknown card, after A showing face FA. A match starts fading
# at once, so C is read only while A still shows FA whole: the turn is a
# mismatch when A later turns back, a match when A fades. Sets $face to C's
# face, or to "match".
cards_turn_second() {
  local c=$1 a=$2 fa=$3 seen_c="" deadline=$((SECONDS + 30))
  cards_click_until_turned "$c" "$a"
  local on_c on_a
  while [ "$SECONDS" -lt "$deadline" ]; do
    read -r on_c on_a <<<"$look"
    if [ "$on_c" = "face:$fa" ] || [ "$on_a" = other ]; then
      face=match
      return
    fi
    if [ "$on_a" = back ]; then
      [ -n "$seen_c" ] || fail "cells $a and $c turned back unseen"
      face=$(cards_tool learn kept "$c")
      [ "$face" != "$fa" ] || fail "cells $a and $c show face $fa and turned back (seed ${GLIMMERDECK_SEED:-?})"
      [ -z "${cleared[$face]:-}" ] || fail "face $face read on a third cell $c (seed ${GLIMMERDECK_SEED:-?})"
      return
    fi
    if [ "$on_c" != back ]; then
      cards_tool keep >/dev/null
      seen_c=1
    fi
    sleep 0.3
    look=$(cards_tool look "$c" "$a")
  done
  fail "cells $a and $c neither matched nor turned back within 30 s (seed ${GLIMMERDECK_SEED:-?})"
}

# Plays a whole game of PAIRS pairs in the window the reader watches, as a
# person would: turn two unknown cards, remember what they show, pair the
# cards already seen; fails when LIMIT (a time in SECONDS) passes first.
# Leaves the number of faces read in faces and of mismatched turns in mismatches.
cards_play_game() {
  # Known cells not yet paired, by face: "cell" or "cell cell".
  declare -a seen cleared
  next=0 # cells from here on have never been turned
  pairs=0
  mismatches=0
  faces=0
  while [ "$pairs" -lt "$1" ]; do
    [ "$SECONDS" -ge "$2" ] && fail "$pairs pairs after ${2}s (seed ${GLIMMERDECK_SEED:-?})"
    known=""
    for f in "${!seen[@]}"; do
      read -r -a cells <<<"${seen[f]}"
      [ ${#cells[@]} -eq 2 ] && known="$f ${cells[*]}" && break
    done
    if [ -n "$known" ]; then
      read -r f a b <<<"$known"
      cards_turn_first "$a"
      [ "$face" = "$f" ] || fail "cell $a showed face $face, not $f (seed ${GLIMMERDECK_SEED:-?})"
      cards_click_until_turned "$b"
    else
      a=$next
      next=$((next + 1))
      cards_turn_first "$a"
      f=$face
      read -r -a cells <<<"${seen[f]:-}"
      if [ ${#cells[@]} -eq 1 ]; then
        cards_click_until_turned "${cells[0]}"
      else
        c=$next
        next=$((next + 1))
        cards_turn_second "$c" "$a" "$f"
        if [ "$face" != match ]; then
          seen[f]="$a"
          seen[face]="${seen[face]:-} $c"
          mismatches=$((mismatches + 1))
          continue
        fi
      fi
    fi
    pairs=$((pairs + 1))
    seen[f]=""
    cleared[f]=1
  done
}

# expect_well_done W FILE EDGE: the well-done picture fades in over the board,
# which darkens to half: the strip left of the board (EDGE, its brightness
# while the game ran) is background and snow only. The last picture is FILE.
expect_well_done() {
  local window=$1 file=$2 board_edge=$3 done_edge="" done_centre="" colour
  local deadline=$((SECONDS + 20))
  until xd_screenshot "$window" "$file" &&
    done_edge=$(brightness "$file" 150x720+0+0) &&
    done_centre=$(brightness "$file" 300x200+490+260) &&
    awk -v c="$done_centre" -v e="$done_edge" -v b="$board_edge" \
      'BEGIN { exit !(c > 2 * e && e > 0.3 * b && e < 0.65 * b) }'; do
    [ "$SECONDS" -ge "$deadline" ] && break
    sleep 0.3
  done
  expect_true "the board darkens to half (left strip $done_edge, was $board_edge)" \
    awk -v e="$done_edge" -v b="$board_edge" 'BEGIN { exit !(e > 0.3 * b && e < 0.65 * b) }'
  expect_true "a bright picture in the centre ($done_centre)" awk -v c="$done_centre" -v e="$done_edge" 'BEGIN { exit !(c > 2 * e) }'
  colour=$(convert "$file" -crop 300x200+490+260 +repage -colorspace HSL -channel G -separate -format '%[fx:mean]' info:)
  expect_true "the picture is colourful (saturation $colour)" awk -v s="$colour" 'BEGIN { exit !(s > 0.3) }'
}
