#!/usr/bin/python3
"""The pages of a drilling template join true, measured as a builder would.

Every page of several templates is rendered at 254 dpi (ten pixels to the
millimetre). On each page the join lines, the guide's edges, the slots, the
launcher and the screws are found in the pixels. The pages of a sheet are
then laid one on the next the only way the marks allow, join line on join
line, starting from the page that shows the sheet's reference edge; after
that every slot and hole found must lie where the slot table says, within
0.1 mm, the crosses of a join must sit on its line, the far edge of a strip
must lie at the guide's length, and each page's upright 100 mm bar must
measure 100 mm.

    template_join_test.py QUINDRA_CALC
"""
import json
import os
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pgm  # noqa: E402

PX = 10.0  # pixels to the millimetre at 254 dpi
STRIP_LEFT = 30.0  # mm from the paper's left edge to the guide's left outer edge
TOLERANCE = 0.1  # mm

DESIGNS = [
    # (name, arguments of quindra-calc after --template FILE)
    ('WR90 16 slots, one face, A4', ['--guide', 'WR90', '10', '16', '--paper', 'a4']),
    ('WR90 24 slots, both faces, Letter', ['--guide', 'WR90', '10', '24', '--faces', 'both', '--paper', 'letter']),
    ('WR90 24 slots, one face, A4, 620 mm of guide', ['--guide', 'WR90', '10', '24', '--length', '620']),
    ('WR90 4 slots, both faces, Letter, 200 mm of guide, wall 1 mm',
     ['--guide', 'WR90', '10', '4', '--faces', 'both', '--paper', 'letter', '--length', '200', '--wall', '1']),
    ('WR187 8 slots, both faces, Letter, wall 1.6 mm',
     ['--guide', 'WR187', '4', '8', '--faces', 'both', '--paper', 'letter', '--wall', '1.6']),
    ('WR340 12 slots, one face, A4', ['--guide', 'WR340', '2.6', '12', '--paper', 'a4']),
]


def read_page(path):
    width, height, pixels = pgm.read_pgm(path)
    return np.frombuffer(pixels, dtype=np.uint8).reshape(height, width)


def runs(flags, merge=0):
    """(start, end) of the runs of True, end exclusive; gaps up to `merge` joined."""
    out = []
    idx = np.flatnonzero(flags)
    if idx.size == 0:
        return out
    start = prev = idx[0]
    for i in idx[1:]:
        if i - prev > merge + 1:
            out.append((start, prev + 1))
            start = i
        prev = i
    out.append((start, prev + 1))
    return out


def mid(run):
    return (run[0] + run[1] - 1) / 2 / PX


def join_rows(dark):
    """Rows of dashed lines: many dashes of one length (0.6 mm) across the page, below its header and above
    its calibration bar."""
    rows = [False] * round(25 * PX)
    for y in range(len(rows), dark.shape[0] - round(35 * PX)):
        lengths = [e - s for s, e in runs(dark[y])]
        dashes = sum(1 for n in lengths if 4 <= n <= 8)
        rows.append(dashes >= 60)
    return runs(np.array(rows), merge=1)


def edge_rows(dark, left, right):
    """Rows dark across the whole inside of the guide: its top or bottom edge."""
    inside = dark[:, round(left * PX) + 5:round(right * PX) - 5].mean(axis=1) > 0.9
    inside[:round(25 * PX)] = False  # the page's header
    inside[dark.shape[0] - round(35 * PX):] = False  # its calibration bar
    return runs(inside, merge=1)


def vertical_bar(dark):
    """The longest upright dark run left of the guide's marks, mm."""
    best = 0
    for x in range(round(15 * PX), round(20.5 * PX)):
        for s, e in runs(dark[:, x]):
            best = max(best, e - s)
    return (best - 1.5) / PX


def column_runs(dark, x_mm, half_mm, masked, merge_mm):
    band = dark[:, max(0, round((x_mm - half_mm) * PX)):round((x_mm + half_mm) * PX) + 1].any(axis=1).copy()
    for start, end in masked:  # the join and edge lines that cross every column
        band[max(0, start - 1):end + 1] = False
    return runs(band, merge=round(merge_mm * PX))


def touches(run, masked):
    """Whether an end of `run` lies on a masked line, which may have hidden part of it."""
    return any(m[0] - 3 <= end <= m[1] + 3 for m in masked for end in run)


def slot_axes(dark, x_mm, width, length, masked):
    """Axes of the whole slots drawn in the column at `x_mm`, mm from the page's top."""
    found = []
    for r in column_runs(dark, x_mm, width / 2 + 0.3, masked, 1.0):
        if touches(r, masked):
            continue
        extent = (r[1] - r[0]) / PX
        # The drilling crosses of the round ends reach past the outline by their arm less half the width.
        reach = max(0.8, width) - width / 2
        if length - 0.3 <= extent <= length + 2 * reach + 0.6:
            found.append(mid(r))
    return found


def hole_centres(dark_strong, centre, diameter, masked):
    """Centres of the round holes on the centre line: a circle and its drilling cross, whose arms reach 1.5 mm
    past it, both centred on the hole (the grey centre line is too light to count)."""
    return [mid(r) for r in column_runs(dark_strong, centre, 0.2, masked, 0.3)
            if not touches(r, masked) and diameter - 0.3 <= (r[1] - r[0]) / PX <= diameter + 3.6]


def check_design(calc, work, name, args, problems):
    pdf = os.path.join(work, 'dima.pdf')
    subprocess.run([calc, '--template', pdf] + args, check=True)
    design_args = [a for i, a in enumerate(args) if a not in ('--paper', '--length', '--wall') and
                   (i == 0 or args[i - 1] not in ('--paper', '--length', '--wall'))]
    report = json.loads(subprocess.run([calc, '--json', '--table'] + design_args, check=True,
                                       capture_output=True, text=True).stdout)
    result, table = report['result'], report['table']
    width = float(report['input']['width'])
    wall = float(args[args.index('--wall') + 1]) if '--wall' in args else 0.0
    length = float(args[args.index('--length') + 1]) if '--length' in args else None
    centre = STRIP_LEFT + width / 2 + wall
    offset = table['slots'][0]['offset']
    slot_w, slot_h = result['slotDiameter'], result['slotHeight']
    slots = [s['axis'] for s in table['slots']]
    holes = [(b['name'], b['axis'], result['launcherDiameter'] if b['name'] == 'lanciatore' else 3.0)
             for b in table['bottom']]

    pages = int(subprocess.run(['pdfinfo', pdf], capture_output=True, text=True, check=True)
                .stdout.split('Pages:')[1].split()[0])
    subprocess.run(['pdftoppm', '-r', '254', '-gray', pdf, os.path.join(work, 'p')], check=True)
    digits = len(str(pages))
    sheets = []  # [title, [page measures]]
    for k in range(1, pages + 1):
        title = subprocess.run(['pdftotext', '-f', str(k), '-l', str(k), '-raw', pdf, '-'], capture_output=True,
                               text=True, check=True).stdout.split('Dima di Foratura - ')[1].split('\n')[0].strip()
        gray = read_page(os.path.join(work, 'p-%0*d.pgm' % (digits, k)))
        dark = gray < 128
        bar = vertical_bar(dark)
        if abs(bar - 100) > 0.2:
            problems.append('%s, page %d: the upright calibration bar is %.2f mm' % (name, k, bar))
        if title == 'Tabella delle misure':
            continue
        join_runs = join_rows(dark)
        edge_runs = edge_rows(dark, centre - width / 2, centre + width / 2)
        masked = join_runs + edge_runs
        joins, edges = [mid(r) for r in join_runs], [mid(r) for r in edge_runs]
        page = {
            'number': k, 'joins': joins, 'edges': edges,
            'slots': sorted(slot_axes(dark, centre + offset, slot_w, slot_h, masked) +
                            slot_axes(dark, centre - offset, slot_w, slot_h, masked)),
            'holes': {n: hole_centres(gray < 100, centre, d, masked) for n, _, d in holes},
        }
        # The crosses of a join sit on its line, on both sides of the guide.
        for j in joins:
            for side in (-1, 1):
                x = centre + side * (width / 2 + wall + 6)
                arms = [r for r in column_runs(dark, x, 0.15, [], 0.2) if abs(mid(r) - j) < 4]
                if not arms or abs(mid(max(arms, key=lambda r: r[1] - r[0])) - j) > TOLERANCE:
                    problems.append('%s, page %d: no cross on the join line at %.2f mm' % (name, k, j))
        if sheets and sheets[-1][0] == title:
            sheets[-1][1].append(page)
        else:
            sheets.append([title, [page]])

    found_slots = set()
    found_holes = set()
    for title, tiles in sheets:
        from_bottom = title.startswith('Lanciatore')
        order = list(reversed(tiles)) if from_bottom else tiles
        # Lay the tiles: each page's `shift` turns a distance from its top into a distance along the guide
        # from the reference edge (upwards for the launcher's sheet).
        first = order[0]
        if not first['edges']:
            problems.append('%s, %s: page %d shows no reference edge' % (name, title, first['number']))
            continue
        edge = first['edges'][-1] if from_bottom else first['edges'][0]
        sign = -1 if from_bottom else 1
        place = {first['number']: edge}
        for a, b in zip(order, order[1:]):
            # The join between the two: the last line of the upper page, the first of the lower.
            upper, lower = (b, a) if from_bottom else (a, b)
            if not upper['joins'] or not lower['joins']:
                problems.append('%s, %s: pages %d and %d have no join line' % (name, title, upper['number'],
                                                                               lower['number']))
                break
            ja, jb = (lower['joins'][0], upper['joins'][-1]) if from_bottom else (upper['joins'][-1],
                                                                                 lower['joins'][0])
            # Distance along the guide of the join on page a, then page b placed so its join lies there.
            along = sign * (ja - place[a['number']])
            place[b['number']] = jb - sign * along
        for t in tiles:
            if t['number'] not in place:
                continue
            along = lambda y: sign * (y - place[t['number']])
            for y in t['slots']:
                g = along(y)
                near = min(range(len(slots)), key=lambda i: abs(slots[i] - g))
                if abs(slots[near] - g) > TOLERANCE:
                    problems.append('%s, %s, page %d: a slot %.2f mm from the top edge, the table has %.5f' %
                                    (name, title, t['number'], g, slots[near]))
                else:
                    found_slots.add((title, near))
            for hole, axis, _ in holes:
                for y in t['holes'][hole]:
                    g = along(y)
                    want = axis if from_bottom else (length - axis if length else None)
                    if want is not None and abs(g - want) <= TOLERANCE:
                        found_holes.add(hole)
        if length is not None:
            last = tiles[-1]
            far = [e for e in last['edges'] if abs(sign * (e - place.get(last['number'], 0)) - length) < 5]
            if not far:
                problems.append('%s, %s: no bottom edge near %g mm' % (name, title, length))
            elif abs(sign * (far[0] - place[last['number']]) - length) > TOLERANCE:
                problems.append('%s, %s: the bottom edge lies %.2f mm from the top one, not %g' %
                                (name, title, sign * (far[0] - place[last['number']]), length))

    faces = [t for t, _ in sheets if not t.startswith('Lanciatore')]
    joins = sum(len(tiles) - 1 for _, tiles in sheets)
    if len(found_slots) < len(faces) * len(slots) - joins:
        problems.append('%s: %d of the %d slots found where the table has them' %
                        (name, len(found_slots), len(faces) * len(slots)))
    for hole, _, _ in holes:
        if hole not in found_holes:
            problems.append('%s: the %s is not where the table has it' % (name, hole))
    print('%s: %d pages, %d joins, %d slots and %d holes where the table has them' %
          (name, pages, joins, len(found_slots), len(found_holes)))
    for f in os.listdir(work):
        os.remove(os.path.join(work, f))
    return joins


def main():
    calc = sys.argv[1]
    problems = []
    joins = 0
    with tempfile.TemporaryDirectory() as work:
        for name, args in DESIGNS:
            joins += check_design(calc, work, name, args, problems)
    if joins < 6:
        problems.append('only %d joins among the designs: the test lays too few pages' % joins)
    for p in problems:
        print('FAIL: ' + p)
    print('template joins: %d failed' % len(problems))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
