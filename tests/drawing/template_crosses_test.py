#!/usr/bin/python3
"""The drilling crosses of the slots lie where the slot table puts the
centres of the round ends, measured on the printed page as a builder would.

For several templates the first page of every slot sheet is rendered at
508 dpi (twenty pixels to the millimetre). On it the guide's edges and its
top edge are found in the pixels; then, for every slot the page shows whole,
the ink of its two drilling crosses: the horizontal arm where it reaches past
the slot's outline gives the cross's height, the upright arm beyond the round
end its place across the guide. Measured from the top edge and the guide's
centre line, each cross must lie within 0.1 mm of the table's centre of that
round end (upperCentre, lowerCentre of --table --json) and of the slot's side
and offset (mirrored on the back face). The table page of the same PDF must
name the columns and print the same centres.

    template_crosses_test.py QUINDRA_CALC
"""
import json
import os
import re
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pgm  # noqa: E402

DPI = 508
PX = DPI / 25.4  # pixels to the millimetre
STRIP_LEFT = 30.0  # mm from the paper's left edge to the guide's left outer edge
TOLERANCE = 0.1  # mm
FOOTER = 10 + 22 + 10  # mm above the paper's lower edge that a page's slots stay clear of: margin, footer, overlap

DESIGNS = [
    # (name, arguments of quindra-calc after --template FILE)
    ('WR90 16 slots, one face, A4', ['--guide', 'WR90', '10', '16', '--paper', 'a4']),
    ('WR90 16 slots, both faces, Letter', ['--guide', 'WR90', '10', '16', '--faces', 'both', '--paper', 'letter']),
    ('WR340 12 slots, one face, A4', ['--guide', 'WR340', '2.6', '12', '--paper', 'a4']),
    ('WR187 8 slots, both faces, Letter, wall 1.6 mm',
     ['--guide', 'WR187', '4', '8', '--faces', 'both', '--paper', 'letter', '--wall', '1.6']),
    ('WR42 24 slots, one face, A4, 300 mm of guide', ['--guide', 'WR42', '24', '24', '--length', '300']),
]


def run(args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def ink_of(path):
    """The page's ink, 0 (white) to 1 (black), row by row."""
    width, height, pixels = pgm.read_pgm(path)
    return 1 - np.frombuffer(pixels, dtype=np.uint8).reshape(height, width) / 255.0


def band(lo_mm, hi_mm):
    return slice(round(lo_mm * PX), round(hi_mm * PX) + 1)


def centroid(profile, start_px):
    """mm of the ink's centre along a profile that starts at pixel `start_px`, or None where there is none."""
    if profile.max() < 0.25:
        return None
    weight = np.where(profile > 0.2 * profile.max(), profile, 0)
    return (start_px + (np.arange(weight.size) * weight).sum() / weight.sum() + 0.5) / PX


def line_near(ink, x_mm, rows):
    """mm of the upright line nearest `x_mm` (within 1 mm): the columns dark over `rows`."""
    cols = band(x_mm - 1, x_mm + 1)
    filled = (ink[rows, cols] > 0.5).mean(axis=0)
    return centroid(np.where(filled > 0.9, filled, 0), cols.start)


def top_edge(ink, left, right):
    """mm of the sheet's top edge: the first line dark across the whole inside of the guide, below the header."""
    across = (ink[:, band(left + 0.5, right - 0.5)] > 0.5).mean(axis=1)
    across[:round(25 * PX)] = 0
    rows = np.flatnonzero(across > 0.95)
    if rows.size == 0:
        return None
    first = rows[0]
    run_end = first
    while run_end + 1 < across.size and across[run_end + 1] > 0.95:
        run_end += 1
    return centroid(across[first:run_end + 1], first)


def cross(ink, x, y, width):
    """The centre (x, y) in mm of the drilling cross nearest (x, y), its arms sought within 2 mm along and
    0.5 mm across; None where either arm is missing."""
    reach = width / 2 + 0.25  # just past the outline's ink, still on the arm
    # The horizontal arm, left and right of the outline.
    rows = band(y - 2, y + 2)
    heights = []
    for side in (-1, 1):
        column = ink[rows, band(x + side * reach - 0.05, x + side * reach + 0.05)].mean(axis=1)
        heights.append(centroid(column, rows.start))
    if None in heights:
        return None
    at = sum(heights) / 2
    # The upright arm, beyond the round end (above the upper cross, below the lower one: both are tried, the
    # side with ink inside the slot's outline is the other).
    cols = band(x - 0.5, x + 0.5)
    places = []
    for side in (-1, 1):
        row = ink[band(at + side * reach - 0.05, at + side * reach + 0.05), cols].mean(axis=0)
        places.append(centroid(row, cols.start))
    places = [p for p in places if p is not None]
    if not places:
        return None
    return min(places, key=lambda p: abs(p - x)), at


def check_design(calc, work, name, args, problems):
    pdf = os.path.join(work, 'dima.pdf')
    subprocess.run([calc, '--template', pdf] + args, check=True, stderr=subprocess.DEVNULL)
    design_args = [a for i, a in enumerate(args) if a not in ('--paper', '--length', '--wall') and
                   (i == 0 or args[i - 1] not in ('--paper', '--length', '--wall'))]
    report = json.loads(run([calc, '--json', '--table'] + design_args))
    table = report['table']['slots']
    width_a = float(report['input']['width'])
    slot_w = report['result']['slotDiameter']
    wall = float(args[args.index('--wall') + 1]) if '--wall' in args else 0.0

    pages = int(run(['pdfinfo', pdf]).split('Pages:')[1].split()[0])
    titles = [run(['pdftotext', '-f', str(k), '-l', str(k), '-raw', pdf, '-']).split('Dima di Foratura - ')[1]
              .split('\n')[0].strip() for k in range(1, pages + 1)]
    crosses, worst = 0, 0.0
    for k, title in enumerate(titles, start=1):
        if title == 'Tabella delle misure' or title.startswith('Lanciatore') or (k > 1 and titles[k - 2] == title):
            continue
        subprocess.run(['pdftoppm', '-r', str(DPI), '-gray', '-f', str(k), '-l', str(k), '-singlefile', pdf,
                        os.path.join(work, 'page')], check=True)
        ink = ink_of(os.path.join(work, 'page.pgm'))
        height = ink.shape[0] / PX
        drawn = STRIP_LEFT + wall + width_a / 2  # where the page puts the centre line
        rows = band(40, height - FOOTER)
        edges = [line_near(ink, drawn + side * width_a / 2, rows) for side in (-1, 1)]
        if None in edges:
            problems.append('%s, page %d: the guide\'s inner edges are not near %.2f mm' % (name, k, drawn))
            continue
        centre = sum(edges) / 2
        top = top_edge(ink, edges[0], edges[1])
        if top is None:
            problems.append('%s, page %d: no top edge' % (name, k))
            continue
        mirrored = 'speculare' in title
        shown = [s for s in table if top + s['lowerEnd'] + 2 < height - FOOTER]
        if len(shown) < 2:
            problems.append('%s, page %d: only %d slots whole on the page' % (name, k, len(shown)))
        for s in shown:
            across = (s['offset'] if s['side'] == 'destra' else -s['offset']) * (-1 if mirrored else 1)
            for end in ('upperCentre', 'lowerCentre'):
                found = cross(ink, centre + across, top + s[end], slot_w)
                if found is None:
                    problems.append('%s, page %d, slot %d: no drilling cross near the %s %.5f mm' %
                                    (name, k, s['number'], end, s[end]))
                    continue
                x, y = found
                crosses += 1
                worst = max(worst, abs((y - top) - s[end]), abs((x - centre) - across))
                if abs((y - top) - s[end]) > TOLERANCE or abs((x - centre) - across) > TOLERANCE:
                    problems.append('%s, page %d, slot %d: the cross is %.3f mm down and %.3f across, the '
                                    'table\'s %s is %.5f down and %.3f across' %
                                    (name, k, s['number'], y - top, x - centre, end, s[end], across))
    # The table pages name the columns and print the same centres, mm and inches.
    words = ' '.join(run(['pdftotext', '-f', str(k), '-l', str(k), '-raw', pdf, '-'])
                     for k, title in enumerate(titles, start=1) if title == 'Tabella delle misure')
    joined = ' '.join(words.split())
    for heading in ('Estremo esterno superiore mm (in)', 'Estremo esterno inferiore mm (in)',
                    'Centro estremo superiore (croce) mm (in)', 'Centro estremo inferiore (croce) mm (in)'):
        if heading not in joined:
            problems.append('%s: the table pages do not say "%s"' % (name, heading))
    printed = {}
    for line in words.splitlines():
        cells = re.findall(r'([0-9.]+) \(([0-9.]+)\)', line)
        if re.match(r'[0-9]+ ', line) and len(cells) == 6:
            printed[int(line.split()[0])] = cells
    for s in table:
        cells = printed.get(s['number'])
        want = [(json.dumps(s[key]), json.dumps(s[key + 'Inches'])) for key in ('upperCentre', 'lowerCentre')]
        if cells is None or [c for c in cells[3:5]] != want:
            problems.append('%s: the table page prints slot %d\'s centres as %s, not %s' %
                            (name, s['number'], cells and cells[3:5], want))
    print('%s: %d crosses measured, at most %.3f mm from the table; %d slots in the table pages' %
          (name, crosses, worst, len(printed)))
    for f in os.listdir(work):
        os.remove(os.path.join(work, f))
    return crosses


def main():
    calc = sys.argv[1]
    problems = []
    crosses = 0
    with tempfile.TemporaryDirectory() as work:
        for name, args in DESIGNS:
            crosses += check_design(calc, work, name, args, problems)
    if crosses < 100:
        problems.append('only %d crosses measured: the test looks at too few slots' % crosses)
    for p in problems:
        print('FAIL: ' + p)
    print('template crosses: %d failed' % len(problems))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
