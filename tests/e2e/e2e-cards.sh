# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Reading a running game from its window, as a player reads it: whether the
# menu is up, where each cell of the board is, whether it shows the back, and
# which face it shows. Faces are told apart by a small signature of the cell
# (8x8 block means of its inner square); a face seen before gets the same
# number again. Source after xdisplay.sh and e2e-lib.sh; needs CARDS_W and
# CARDS_H, the window's size, and DISPLAY.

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

# Board geometry as the game lays it out.
cards_layout() {
  CARD_SIZE=$(((CARDS_H - 60) / 6))
  BOARD_X=$(((CARDS_W - 8 * (CARD_SIZE + 10)) / 2 + 5))
  BOARD_Y=$(((CARDS_H - 6 * (CARD_SIZE + 10)) / 2 + 5))
}

# The cell N (0..47, row by row) whose square holds the point X Y, strictly
# inside as a click must be; fails for a point in a gap or off the board.
cards_cell_at() {
  local pitch=$((CARD_SIZE + 10)) dx=$(($1 - BOARD_X)) dy=$(($2 - BOARD_Y))
  [ "$dx" -gt 0 ] && [ "$dy" -gt 0 ] || return 1
  local column=$((dx / pitch)) row=$((dy / pitch)) inx=$((dx % pitch)) iny=$((dy % pitch))
  [ "$column" -lt 8 ] && [ "$row" -lt 6 ] || return 1
  [ "$inx" -gt 0 ] && [ "$inx" -lt "$CARD_SIZE" ] && [ "$iny" -gt 0 ] && [ "$iny" -lt "$CARD_SIZE" ] || return 1
  echo $((row * 8 + column))
}

# Centre of cell N (0..47, row by row) as "X Y".
cards_centre() {
  local n=$1
  echo $((BOARD_X + (CARD_SIZE + 10) * (n % 8) + CARD_SIZE / 2)) $((BOARD_Y + (CARD_SIZE + 10) * (n / 8) + CARD_SIZE / 2))
}

# The reader grabs the cells straight from the window through Xlib (no
# program to start per look, which matters on a busy machine) and answers
# one question per line:
#   back              takes cell 0 as the back; prints how many of the 48
#                     cells show that back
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

window, size, board_x, board_y = (int(v, 0) for v in sys.argv[1:5])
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
    x = board_x + (size + 10) * (n % 8) + INSET
    y = board_y + (size + 10) * (n // 8) + INSET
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
    global back, kept
    if words[0] == 'back':
        sigs = [grab_cell(n) for n in range(48)]
        back = sigs[0]
        return sum(1 for sig in sigs if distance(sig, back) < SAME)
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
  coproc CARDS_TOOL { exec python3 -u -c "$CARDS_TOOL_PROGRAM" "$1" "$CARD_SIZE" "$BOARD_X" "$BOARD_Y"; }
}

cards_tool() {
  local IFS=$'\t' reply
  printf '%s\n' "$*" >&"${CARDS_TOOL[1]}" || return 1
  read -r -t 60 -u "${CARDS_TOOL[0]}" reply || return 1
  echo "$reply"
}
