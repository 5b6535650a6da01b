#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays a scripted session on a running Glimmerdeck in full screen, as a
player would: it presses keys and clicks only once a picture shows, moves the
desktop's pointer to absolute places inside the hit areas, and reads every
answer of the game from its pixels. It writes the moments the timing report
needs (segments, screen grabs, clicks) to a marks file, in CLOCK_MONOTONIC
nanoseconds like the present log.

  session_driver.py WINDOW PRESENT_LOG MARKS [WIDTH HEIGHT]

Segments, in order: deal (New Game from the menu), toggles (TOGGLES round
trips board -> menu by the right button, menu -> board by Continue), language (settings,
the next language, OK), play (every pair but the last, not timed for the
report's verdict), welldone (the last pair's second card, its fade, the
well-done fade), menus (the well-done picture left by a click, then
MENU_ROUNDS rounds menu -> settings -> CANCEL -> credits -> OK).

Inside a timed step the driver lets SETTLE_FRAMES presents pass after the
action before it grabs the screen, so the frames the action causes are drawn
undisturbed; the report leaves out the intervals that overlap a grab or the
reading of one (each is marked "shot").
"""

import ctypes
import os
import sys
import time

TOGGLES = int(os.environ.get('TOGGLES', '16'))
MENU_ROUNDS = int(os.environ.get('MENU_ROUNDS', '3'))
SETTLE_FRAMES = int(os.environ.get('SETTLE_FRAMES', '8'))
SHOTS_DIR = os.environ.get('SESSION_SHOTS', '')  # keeps a few grabs for a look
TIMEOUT = float(os.environ.get('SESSION_STEP_TIMEOUT', '30'))

GAME_PID = int(os.environ.get('SESSION_GAME_PID', '0'))  # to tell a game that ended from one that stalls

# Size of the menu panel's picture (menu.png), which every dialog is placed from.
PANEL_W, PANEL_H = 678, 640


def now():
    return time.monotonic_ns()


class SessionError(Exception):
    pass


# --- Screen grabs --------------------------------------------------------------------------

class XImage(ctypes.Structure):
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int),
                ('xoffset', ctypes.c_int), ('format', ctypes.c_int),
                ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int),
                ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int),
                ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int)]


class Picture:
    """Pixels of one grabbed rectangle, 4 bytes a pixel (blue, green, red, pad)."""

    def __init__(self, x, y, width, height, stride, data):
        self.x, self.y, self.width, self.height, self.stride, self.data = x, y, width, height, stride, data

    def mean(self, x, y, width, height, step=2):
        """Mean red, green and blue (0..255) of a rectangle in screen coordinates."""
        sums = [0, 0, 0]
        count = 0
        data, stride = self.data, self.stride
        for row in range(y - self.y, y - self.y + height, step):
            base = row * stride
            for col in range(x - self.x, x - self.x + width, step):
                p = base + col * 4
                sums[0] += data[p + 2]
                sums[1] += data[p + 1]
                sums[2] += data[p]
                count += 1
        return [v / count for v in sums]

    def signature(self, x, y, width, height, grid=8):
        """Block means of a rectangle, grid x grid blocks of three colours."""
        sig = []
        for by in range(grid):
            for bx in range(grid):
                x0 = x + bx * width // grid
                y0 = y + by * height // grid
                sig.extend(self.mean(x0, y0, x + (bx + 1) * width // grid - x0,
                                     y + (by + 1) * height // grid - y0))
        return sig

    def save(self, path):
        rows = []
        for row in range(self.height):
            line = self.data[row * self.stride:row * self.stride + self.width * 4]
            rgb = bytearray(self.width * 3)
            rgb[0::3] = line[2::4]
            rgb[1::3] = line[1::4]
            rgb[2::3] = line[0::4]
            rows.append(bytes(rgb))
        with open(path, 'wb') as out:
            out.write(b'P6\n%d %d\n255\n' % (self.width, self.height))
            out.write(b''.join(rows))


def distance(a, b):
    return sum(abs(p - q) for p, q in zip(a, b)) / len(a)


def largest_difference(a, b):
    return max(abs(p - q) for p, q in zip(a, b))


class Screen:
    def __init__(self, window, marks):
        self.window = window
        self.marks = marks
        self.xlib = ctypes.CDLL('libX11.so.6')
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xlib.XGetImage.restype = ctypes.POINTER(XImage)
        self.xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.xlib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        # A failed grab must not end the driver, as Xlib's default handler would.
        self.handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        self.xlib.XSetErrorHandler(self.handler)
        self.display = self.xlib.XOpenDisplay(None)
        if not self.display:
            raise SessionError('cannot open the display')

    def grab(self, x, y, width, height):
        begin = now()
        image = self.xlib.XGetImage(self.display, self.window, x, y, width, height, 0xFFFFFFFF, 2)
        try:
            if not image:
                raise SessionError('cannot grab %dx%d+%d+%d' % (width, height, x, y))
            picture = image.contents
            if picture.bits_per_pixel != 32:
                raise SessionError('%d bits per pixel' % picture.bits_per_pixel)
            data = ctypes.string_at(picture.data, picture.bytes_per_line * height)
            stride = picture.bytes_per_line
        finally:
            if image:
                self.xlib.XDestroyImage(image)
            self.marks.write('shot %d %d\n' % (begin, now()))
        return Picture(x, y, width, height, stride, data)


# --- Input ---------------------------------------------------------------------------------

class Input:
    """The pointer and the keyboard through the XTEST extension, as xdotool
    drives them, on the grabbing connection: an xdotool process for each
    action took about 100 ms of CPU beside the game, and the frames drawn
    meanwhile paid for it."""

    def __init__(self, screen):
        self.xlib, self.display = screen.xlib, screen.display
        try:
            self.xtst = ctypes.CDLL('libXtst.so.6')
        except OSError as error:
            raise SessionError('no XTEST library: %s' % error)
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xlib.XStringToKeysym.restype = ctypes.c_ulong
        self.xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

    def send(self, sent, what):
        # Waits until the server has taken the events, as xdotool's exit did.
        if not sent:
            raise SessionError('the X server did not take %s' % what)
        self.xlib.XSync(self.display, 0)

    def move(self, x, y):
        """To an absolute place on screen 0."""
        self.send(self.xtst.XTestFakeMotionEvent(self.display, 0, x, y, 0), 'a move')

    def click(self, button):
        self.send(self.xtst.XTestFakeButtonEvent(self.display, button, 1, 0) and
                  self.xtst.XTestFakeButtonEvent(self.display, button, 0, 0), 'a click')

    def key(self, name):
        code = self.xlib.XKeysymToKeycode(self.display, self.xlib.XStringToKeysym(name.encode()))
        if code == 0:
            raise SessionError('no key %s' % name)
        self.send(self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0) and
                  self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0), 'the key %s' % name)


# --- The present log -----------------------------------------------------------------------

class Presents:
    """Counts the presents the shim logs, reading only what was added."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.count = 0
        self.rest = b''

    def update(self):
        try:
            with open(self.path, 'rb') as log:
                log.seek(self.offset)
                chunk = log.read()
        except FileNotFoundError:
            return self.count
        self.offset += len(chunk)
        lines = (self.rest + chunk).split(b'\n')
        self.rest = lines.pop()
        self.count += sum(1 for line in lines if line and not line.startswith(b'load'))
        return self.count

    def wait(self, frames, seconds=TIMEOUT):
        """Waits until FRAMES more presents are logged."""
        target = self.update() + frames
        deadline = time.monotonic() + seconds
        polls = 0
        while self.update() < target:
            if time.monotonic() > deadline:
                raise SessionError('the game presented %d of %d frames in %.0f s'
                                   % (frames - (target - self.count), frames, seconds))
            polls += 1
            if polls % 64 == 0 and not game_running():
                raise SessionError('the game has ended')
            time.sleep(0.008)


def game_running():
    if not GAME_PID:
        return True
    try:
        with open('/proc/%d/stat' % GAME_PID) as stat:
            return stat.read().rsplit(')', 1)[1].split()[0] not in ('Z', 'X')
    except OSError:
        return False


# --- The session ---------------------------------------------------------------------------

class Session:
    def __init__(self, window, presents, marks, width, height):
        self.marks = marks
        self.screen = Screen(window, marks)
        self.input = Input(self.screen)
        self.presents = presents
        self.w, self.h = width, height
        self.mx, self.my = (width - PANEL_W) // 2, (height - PANEL_H) // 2
        self.card = (height - 60) // 6
        if (width, height) in ((1280, 1024), (1024, 1280)):
            self.card = (width - 80) // 8
        self.board_x = (width - 8 * (self.card + 10)) // 2 + 5
        self.board_y = (height - 6 * (self.card + 10)) // 2 + 5
        self.park = (max(self.board_x // 2, 1), height // 2)  # left of the board, over no control
        self.refs = {}
        self.back = None
        self.faces = []
        self.shots = 0

    # Marks and input.

    def mark(self, line):
        self.marks.write('%s %d\n' % (line, now()))
        self.marks.flush()

    def act(self, kind, what, *steps):
        begin = now()
        for step, *args in steps:
            step(*args)
        self.marks.write('input %s %d %d %s\n' % (kind, begin, now(), what))

    def click(self, what, x, y, paused=True):
        """A left click at an absolute place. PAUSED: the game's full-screen
        handler of this scene sleeps 100 ms in the pass that takes the press."""
        self.act('paused' if paused else 'plain', what, (self.input.move, x, y), (self.input.click, 1))

    def leave_board(self):
        """The right button leaves the board for the menu, and does nothing in
        the menu, where Escape would end the game."""
        self.act('plain', 'right-click', (self.input.move, *self.park), (self.input.click, 3))

    def key(self, name):
        self.act('plain', name, (self.input.key, name))

    def park_pointer(self):
        self.act('move', 'pointer-parked', (self.input.move, *self.park))

    def keep(self, picture, name):
        if SHOTS_DIR and self.shots < 200:
            self.shots += 1
            picture.save(os.path.join(SHOTS_DIR, '%03d-%s.ppm' % (self.shots, name)))

    # Waiting for an answer in the pixels.

    def until(self, what, test, settle=SETTLE_FRAMES, seconds=TIMEOUT, park=True):
        """Lets SETTLE presents pass, so the frames an action causes are drawn
        before anything is grabbed; with PARK, moves the pointer off the panel
        and the cards (after the game has taken the press) and lets it be
        drawn there. Then grabs until TEST() returns a true value."""
        self.presents.wait(settle)
        if park:
            self.park_pointer()
            self.presents.wait(2)
        deadline = time.monotonic() + seconds
        while True:
            # The reading of a grab takes CPU from the game too: left out with the grab.
            begin = now()
            result = test()
            self.marks.write('shot %d %d\n' % (begin, now()))
            if result:
                return result
            if time.monotonic() > deadline:
                raise SessionError('no %s within %.0f s' % (what, seconds))
            self.presents.wait(2)

    # What the screen shows.

    def panel_picture(self):
        return self.screen.grab(self.mx, self.my, PANEL_W, PANEL_H)

    def panel_sig(self, picture):
        """The panel's face below its header, where the scenes differ."""
        return picture.signature(self.mx + 40, self.my + 130, PANEL_W - 80, 460, grid=12)

    def header_sig(self, picture):
        return picture.signature(self.mx + 39, self.my + 40, 600, 60, grid=10)

    def panel_shown(self, picture):
        """The panel's header, the same in every language and scene, stands at its place."""
        return distance(self.header_sig(picture), self.refs['header']) < 6

    def header_looks_right(self, picture):
        """Before any reference is known: a green band under the gold title, the body red."""
        red, green, blue = picture.mean(self.mx + 39, self.my + 40, 600, 60)
        body = picture.mean(self.mx + 59, self.my + 590, 560, 20)
        return green > red and green > blue and body[0] > 150 and body[1] < 60

    def same_panel(self, sig, name):
        """The panel is drawn from the same pictures every time and nothing moves
        over it with the pointer parked: every block of a scene matches its
        reference closely, while a changed word moves some block far."""
        return largest_difference(sig, self.refs['scene:' + name]) < 3

    def scene_is(self, name):
        picture = self.panel_picture()
        if not self.panel_shown(picture):
            return None
        if self.same_panel(self.panel_sig(picture), name):
            self.keep(picture, name)
            return picture
        return None

    def reach(self, name, unlike=()):
        """Waits for scene NAME; the first time, for a panel unlike the scenes
        UNLIKE, taken from then on as NAME."""
        if 'scene:' + name in self.refs:
            return self.until(name, lambda: self.scene_is(name))

        def test():
            picture = self.panel_picture()
            if not self.panel_shown(picture):
                return None
            sig = self.panel_sig(picture)
            if any(self.same_panel(sig, other) for other in unlike):
                return None
            # The first frame of a scene may still be settling: take it twice alike.
            self.presents.wait(2)
            again = self.panel_sig(self.panel_picture())
            if largest_difference(sig, again) >= 3:
                return None
            self.refs['scene:' + name] = again
            self.keep(picture, name)
            return picture
        return self.until('picture of ' + name, test)

    def cell_rect(self, n, inset=20):
        x = self.board_x + (self.card + 10) * (n % 8)
        y = self.board_y + (self.card + 10) * (n // 8)
        return x + inset, y + inset, self.card - 2 * inset, self.card - 2 * inset

    def cell_click_point(self, n):
        # Low in the card: the pointer's picture, drawn down and right from here,
        # misses the inner squares of this card and of the one below.
        x = self.board_x + (self.card + 10) * (n % 8)
        y = self.board_y + (self.card + 10) * (n // 8)
        return x + self.card // 2, y + self.card - 6

    def board_picture(self):
        return self.screen.grab(self.board_x, self.board_y, 8 * (self.card + 10) - 10, 6 * (self.card + 10) - 10)

    def read(self, picture, n):
        """Cell N: 'back', the number of a face seen before, or its signature
        (a new face, a fading card, the empty board)."""
        sig = picture.signature(*self.cell_rect(n))
        if self.back is not None and distance(sig, self.back) < 6:
            return 'back'
        near = [distance(sig, face) for face in self.faces]
        best = min(range(len(near)), key=near.__getitem__, default=None)
        return best if best is not None and near[best] < 6 else sig

    def read_cells(self, cells):
        return [self.read(self.screen.grab(*self.cell_rect(n)), n) for n in cells]

    def all_backs(self):
        """No panel, and every cell shows the back: the board as dealt."""
        if self.panel_shown(self.panel_picture()):
            return None
        board = self.board_picture()
        return board if all(self.read(board, n) == 'back' for n in range(48)) else None

    # The steps.

    def first_menu(self):
        """Space passes the splashes; the menu's header and body tell it is up."""
        self.park_pointer()
        deadline = time.monotonic() + 90
        while True:
            self.presents.wait(SETTLE_FRAMES, seconds=60)
            picture = self.panel_picture()
            if self.header_looks_right(picture):
                self.presents.wait(3)
                again = self.panel_picture()
                if largest_difference(self.panel_sig(picture), self.panel_sig(again)) < 3:
                    self.refs['header'] = self.header_sig(again)
                    self.refs['scene:menu-new'] = self.panel_sig(again)
                    self.keep(again, 'menu-first')
                    return
            if time.monotonic() > deadline:
                raise SessionError('no menu within 90 s')
            self.key('space')

    def deal(self):
        self.mark('segment deal begin')
        self.click('New-Game', self.w // 2, self.my + 190)  # no game yet: dealt at once
        self.keep(self.until('dealt board', self.first_board), 'board')
        self.mark('segment deal end')

    def first_board(self):
        picture = self.panel_picture()
        if self.header_looks_right(picture) or self.panel_shown(picture):
            return None
        board = self.board_picture()
        sigs = [board.signature(*self.cell_rect(n)) for n in range(48)]
        if all(distance(s, sigs[0]) < 6 for s in sigs):
            self.back = sigs[0]
            return board
        return None

    def toggles(self):
        self.mark('segment toggles begin')
        for _ in range(TOGGLES):
            self.leave_board()
            self.reach('menu', unlike=('menu-new',))
            self.click('Continue', self.w // 2, self.my + 270)
            self.until('board after Continue', self.all_backs)
        self.mark('segment toggles end')

    def language(self):
        self.leave_board()
        self.reach('menu')
        self.mark('segment language begin')
        self.click('Settings', self.w // 2, self.my + 350)
        self.reach('settings', unlike=('menu', 'menu-new'))
        row = (self.mx + 294, self.my + 230, 280, 30)
        before = self.screen.grab(*row).signature(*row)
        # The next language, or the one before when this is the last.
        for arrow_x in (self.mx + 579, self.mx + 279):
            self.click('language-arrow', arrow_x, self.my + 240)
            try:
                self.until('another language',
                           lambda: largest_difference(self.screen.grab(*row).signature(*row), before) > 3, seconds=3)
                break
            except SessionError:
                continue
        else:
            raise SessionError('neither language arrow changed the language')
        self.click('settings-OK', self.mx + 110, self.my + 560)  # OK: 10 pixels into it, whatever its text's width
        self.reach('menu-other', unlike=('settings', 'menu'))
        self.mark('segment language end')

    def play(self):
        """Every pair but the last, then the first card of the last pair.
        Returns the cell of the last card."""
        self.mark('segment play begin')
        self.click('Continue', self.w // 2, self.my + 270)
        self.until('board after Continue', self.all_backs)
        seen = {}  # face -> the one cell seen showing it, not yet paired
        known = []  # pairs whose both cells are known
        nxt = 0
        pairs = mismatches = 0
        while pairs < 23:
            if known:
                a, b = known.pop()
                self.flip(a)
                self.flip(b)
                self.wait_gone(a, b)
                pairs += 1
                continue
            a = nxt
            nxt += 1
            fa = self.face_of(self.flip(a), a)
            if fa in seen:
                b = seen.pop(fa)
                self.flip(b)
                self.wait_gone(a, b)
                pairs += 1
                continue
            c = nxt
            nxt += 1
            first_look = self.flip(c)
            if self.outcome(a, fa, c) == 'match':
                pairs += 1
                continue
            mismatches += 1
            fc = self.face_of(first_look, c)
            if fc == fa:
                raise SessionError('cells %d and %d show face %d and turned back' % (a, c, fa))
            seen[fa] = a
            if fc in seen:
                known.append((seen.pop(fc), c))
            else:
                seen[fc] = c
        left = list(range(nxt, 48)) + list(seen.values()) + [cell for pair in known for cell in pair]
        if len(left) != 2:
            raise SessionError('after 23 pairs %d cells are left, not 2' % len(left))
        self.flip(left[0])
        self.marks.write('played pairs %d mismatches %d faces %d\n' % (pairs, mismatches, len(self.faces)))
        self.mark('segment play end')
        return left[1]

    def flip(self, n):
        """Clicks cell N until it shows something else than the back (a click
        while a pair is up is ignored); returns what it shows."""
        point = self.cell_click_point(n)

        def turned():
            look = self.read_cells([n])[0]
            return None if look == 'back' else [look]  # a list: face 0 is a true answer too
        for _ in range(5):
            self.click('card', *point, paused=False)
            try:
                return self.until('cell %d turned' % n, turned, settle=2, seconds=3, park=False)[0]
            except SessionError:
                continue
        raise SessionError('cell %d does not turn' % n)

    def face_of(self, look, n):
        if isinstance(look, int):
            return look
        self.faces.append(look)
        return len(self.faces) - 1

    def outcome(self, a, fa, c):
        """After the second card C of a turn begun on A (face FA): a mismatch
        shows both for 82 frames, then both turn back; a match fades at once."""
        def decided():
            on_a, on_c = self.read_cells([a, c])
            if on_a == 'back' and on_c == 'back':
                return 'mismatch'
            if not isinstance(on_a, (int, str)):
                return 'match'
            return None
        result = self.until('end of the turn on cells %d %d' % (a, c), decided, settle=2, park=False)
        if result == 'match':
            self.wait_gone(a, c)
        return result

    def wait_gone(self, a, b):
        """A pair fades over 32 frames, then leaves the board."""
        self.until('pair %d %d gone' % (a, b),
                   lambda: all(not isinstance(s, (int, str)) for s in self.read_cells([a, b])), settle=36, park=False)

    def well_done(self, last):
        self.mark('segment welldone begin')
        self.click('last-card', *self.cell_click_point(last), paused=False)
        # 32 frames of the pair's fade and 33 of the picture's pass before the first grab.
        self.until('well-done picture', self.well_done_shown, settle=80)
        self.mark('segment welldone end')

    def well_done_shown(self):
        """The empty board dimmed to half; the picture stands bright in the middle."""
        strip = (0, 0, max(self.board_x - 10, 10), self.h)
        middle = (self.w // 2 - 150, self.h // 2 - 100, 300, 200)
        left = self.screen.grab(*strip).mean(*strip, step=4)
        picture = self.screen.grab(*middle)
        centre = picture.mean(*middle, step=4)
        if sum(centre) > 2 * sum(left) and max(left) < 160:
            if SHOTS_DIR:
                self.keep(self.screen.grab(0, 0, self.w, self.h), 'welldone')
            return picture
        return None

    def menus(self):
        self.mark('segment menus begin')
        self.click('well-done', self.w // 2, self.h // 2)  # anywhere leaves the picture
        self.reach('menu-over')
        for _ in range(MENU_ROUNDS):
            self.click('Settings', self.w // 2, self.my + 350)
            self.reach('settings-other', unlike=('menu-over',))
            self.click('CANCEL', self.mx + PANEL_W - 110, self.my + 560)  # CANCEL: 10 pixels inside its right end
            self.reach('menu-over')
            self.click('Credits', self.w // 2, self.my + 430)
            self.reach('credits', unlike=('menu-over', 'settings-other'))
            self.click('credits-OK', self.w // 2, self.my + 560)  # OK, centred
            self.reach('menu-over')
        self.mark('segment menus end')


def main():
    if len(sys.argv) not in (4, 6):
        sys.exit(__doc__)
    window = int(sys.argv[1], 0)
    width, height = (int(sys.argv[4]), int(sys.argv[5])) if len(sys.argv) == 6 else (1920, 1080)
    with open(sys.argv[3], 'w') as marks:
        session = Session(window, Presents(sys.argv[2]), marks, width, height)
        try:
            session.first_menu()
            session.deal()
            session.toggles()
            session.language()
            last = session.play()
            session.well_done(last)
            session.menus()
        except SessionError as error:
            marks.write('failed %d\n' % now())
            sys.exit('session: %s' % error)


if __name__ == '__main__':
    main()
