#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Frame intervals of a scripted session, whole and per segment, from the
present log of present_shim.c and the marks of session_driver.py; or, with
--plain, of a whole present log (the baseline, no marks).

  session_report.py PRESENT_LOG MARKS [LABEL]
  session_report.py --plain PRESENT_LOG LABEL SKIP_SECONDS SPAN_SECONDS

An interval is the time between two presents (monotonic, after each
present), and belongs to the segment in which its second present falls.
Left out: intervals that overlap a screen grab of the driver or its reading. Told
apart: the interval of a click the game's full-screen handler pauses on (it
sleeps 100 ms in the pass that takes the press), the longest interval
beginning by 150 ms after such a click, when it is 100 ms or longer.
"""

import sys

LATE_MS = 34.0
PAUSE_MS = 100.0
PAUSE_REACH_NS = 150_000_000
SEGMENTS = ('deal', 'toggles', 'language', 'play', 'welldone', 'menus')
TITLES = {
    'deal': 'deal (New Game from the menu)',
    'toggles': 'board <-> menu toggles',
    'language': 'language change (settings, arrow, OK)',
    'play': 'play, 23 pairs (many grabs)',
    'welldone': 'last pair, its fade, well-done fade',
    'menus': 'menu <-> settings <-> credits',
}


def presents(path):
    times = []
    with open(path) as log:
        for line in log:
            words = line.split()
            if len(words) == 3 and words[0] != 'load':
                times.append(int(words[1]))
    return times


def percentile(values, p):
    """Nearest rank, as bench-lib.sh's percentile."""
    if not values:
        return float('nan')
    ordered = sorted(values)
    rank = int(p / 100 * len(ordered) + 0.999999)
    return ordered[min(max(rank, 1), len(ordered)) - 1]


def stats(values):
    return (len(values), percentile(values, 50), percentile(values, 99), max(values, default=float('nan')),
            sum(1 for v in values if v > LATE_MS))


def read_marks(path):
    segments, shots, clicks, notes = {}, [], [], []
    with open(path) as marks:
        for line in marks:
            words = line.split()
            if not words:
                continue
            if words[0] == 'segment':
                segments.setdefault(words[1], [None, None])[0 if words[2] == 'begin' else 1] = int(words[3])
            elif words[0] == 'shot':
                shots.append((int(words[1]), int(words[2])))
            elif words[0] == 'input':
                clicks.append((words[1], int(words[2]), int(words[3]), words[4] if len(words) > 4 else '?'))
            else:
                notes.append(line.strip())
    return segments, shots, clicks, notes


def classify(intervals, shots, clicks):
    """Kind of each interval (start, end): 'shot', 'pause' or 'frame'."""
    kinds = ['frame'] * len(intervals)
    shots = sorted(shots)
    j = 0
    for i, (a, b) in enumerate(intervals):
        while j < len(shots) and shots[j][1] <= a:
            j += 1
        k = j
        while k < len(shots) and shots[k][0] < b:
            if shots[k][1] > a:
                kinds[i] = 'shot'
                break
            k += 1
    for kind, t0, t1, _ in clicks:
        if kind != 'paused':
            continue
        near = [i for i, (a, b) in enumerate(intervals)
                if b > t0 and a < t1 + PAUSE_REACH_NS and kinds[i] == 'frame']
        if near:
            longest = max(near, key=lambda i: intervals[i][1] - intervals[i][0])
            if (intervals[longest][1] - intervals[longest][0]) / 1e6 >= PAUSE_MS:
                kinds[longest] = 'pause'
    return kinds


def fmt(value):
    return '%.1f' % value if value == value else 'nan'


def table_row(label, all_ms, kinds):
    measured = [ms for ms, kind in zip(all_ms, kinds) if kind != 'shot']
    plain = [ms for ms, kind in zip(all_ms, kinds) if kind == 'frame']
    pauses = [ms for ms, kind in zip(all_ms, kinds) if kind == 'pause']
    n, p50, p99, top, late = stats(measured)
    _, _, p99_plain, top_plain, late_plain = stats(plain)
    print('%-40s %6d %5d %6s %6s %7s %5d   %3d %7s   %6s %7s %5d' % (
        label, n, len(all_ms) - n, fmt(p50), fmt(p99), fmt(top), late, len(pauses),
        fmt(max(pauses)) if pauses else '-', fmt(p99_plain), fmt(top_plain), late_plain))


HEADER = ('%-40s %6s %5s %6s %6s %7s %5s   %3s %7s   %6s %7s %5s' % (
    'segment', 'frames', 'grab', 'p50', 'p99', 'max', '>34', 'pau', 'pau_max', 'p99', 'max', '>34') +
    '\n%-40s %6s %5s %6s %6s %7s %5s   %3s %7s   %s' % (
        '', '', 'left', 'ms', 'ms', 'ms', 'ms', '', 'ms', '--- less the pauses ---'))


def session(log, marks_path, label):
    times = presents(log)
    segments, shots, clicks, notes = read_marks(marks_path)
    intervals = list(zip(times, times[1:]))
    kinds = classify(intervals, shots, clicks)
    ms = [(b - a) / 1e6 for a, b in intervals]
    known = [s for s in SEGMENTS if s in segments and None not in segments[s]]
    if not known:
        sys.exit('session_report: no whole segment in %s' % marks_path)
    first, last = segments[known[0]][0], segments[known[-1]][1]
    print('%s: %.1f s of session, %d grabs, %d clicks that pause%s' % (
        label, (last - first) / 1e9, len(shots), sum(1 for c in clicks if c[0] == 'paused'),
        ''.join('; ' + note for note in notes)))
    print(HEADER)

    def pick(begin, end):
        chosen = [i for i, (_, b) in enumerate(intervals) if begin <= b <= end]
        return [ms[i] for i in chosen], [kinds[i] for i in chosen], chosen

    whole_ms, whole_kinds, whole = pick(first, last)
    table_row('whole session', whole_ms, whole_kinds)
    timed = [i for s in known if s != 'play' for i in pick(*segments[s])[2]]
    table_row('timed segments (all but play)', [ms[i] for i in timed], [kinds[i] for i in timed])
    for name in known:
        seg_ms, seg_kinds, _ = pick(*segments[name])
        table_row('  ' + TITLES.get(name, name), seg_ms, seg_kinds)

    # Where the long frames came from: the longest that are not click pauses,
    # each with its segment and the input before it.
    late = sorted((i for i in whole if ms[i] > LATE_MS and kinds[i] == 'frame'), key=lambda i: -ms[i])
    if late:
        print('intervals over %.0f ms other than the pauses, longest first (at most %d of %d):'
              % (LATE_MS, min(len(late), 12), len(late)))
    for i in late[:12]:
        a, b = intervals[i]
        name = next((s for s in known if segments[s][0] <= b <= segments[s][1]), None)
        into = '%-9s %6.2f s into it' % (name, (b - segments[name][0]) / 1e9) if name else 'between segments'
        before = [c for c in clicks if c[2] <= b and c[0] != 'move']
        after = ', presented %.0f ms after %s' % ((b - before[-1][2]) / 1e6, before[-1][3]) if before else ''
        print('  %6.1f ms  %s%s' % (ms[i], into, after))


def plain(log, label, skip, span):
    times = presents(log)
    if not times:
        sys.exit('session_report: no presents in %s' % log)
    start = times[0] + int(skip * 1e9)
    window = [t for t in times if start <= t < start + int(span * 1e9)]
    ms = [(b - a) / 1e6 for a, b in zip(window, window[1:])]
    n, p50, p99, top, late = stats(ms)
    print('%s: %.1f s, frames %d, p50 %s ms, p99 %s ms, max %s ms, >34 ms %d' % (
        label, (window[-1] - window[0]) / 1e9 if window else 0, n, fmt(p50), fmt(p99), fmt(top), late))


def main():
    if len(sys.argv) == 6 and sys.argv[1] == '--plain':
        plain(sys.argv[2], sys.argv[3], float(sys.argv[4]), float(sys.argv[5]))
    elif len(sys.argv) in (3, 4):
        session(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else 'game')
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main()
