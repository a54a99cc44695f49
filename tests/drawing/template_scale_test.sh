#!/usr/bin/env bash
# The template is at true scale: the PDF pages rendered at 254 dpi (ten
# pixels to the millimetre) are measured, the SVG read back; and written over
# a huge file, it holds no more memory than a small one needs.
#   template_scale_test.sh QUINDRA_CALC
set -u
calc=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}

"$calc" --template wr90.pdf --guide WR90 10 16 --paper a4 2>/dev/null || fail "no PDF for WR90"
"$calc" --template wr90.svg --guide WR90 10 16 2>/dev/null || fail "no SVG for WR90"
"$calc" --template long.pdf --guide WR650 1.12 24 --paper letter 2>/dev/null || fail "no PDF for WR650"
"$calc" --template strip.pdf --guide WR90 10 16 --faces both --length 420 --wall 1.27 2>/dev/null ||
    fail "no strip PDF"

info() { pdfinfo "$1" | sed -n "s/^$2: *//p"; }
[ "$(info wr90.pdf Pages)" = 4 ] || fail "WR90 on A4: $(info wr90.pdf Pages) pages, not 2 + 1 + 1"
info wr90.pdf "Page size" | grep -q "595.* x 84[12].* pts (A4)" || fail "WR90 page size: $(info wr90.pdf 'Page size')"
# WR650 at 1.12 GHz, 24 slots, on Letter (217.4 mm of drawing a page, each going on 207.4 mm further): the
# 5686.092 mm of the slot sheet in 28 pages, the 698.578 mm of the launcher's in 4, and the table page.
[ "$(info long.pdf Pages)" = 33 ] || fail "WR650 on Letter: $(info long.pdf Pages) pages"
info long.pdf "Page size" | grep -q "612 x 792 pts (letter)" || fail "WR650 page size: $(info long.pdf 'Page size')"
[ "$(info strip.pdf Pages)" = 5 ] || fail "the strip: $(info strip.pdf Pages) pages"
for p in $(seq 1 "$(info long.pdf Pages)"); do
    pdftotext -f "$p" -l "$p" long.pdf - | grep -q "pagina $p di 33" || fail "page $p does not say pagina $p di 33"
    pdftotext -f "$p" -l "$p" long.pdf - | grep -q "stampare al 100%, senza adattare alla pagina" ||
        fail "page $p has no calibration bar"
done

pdftoppm -r 254 -gray -f 1 -l 1 wr90.pdf page
python3 - page-1.pgm "$here" <<'PY' || failed=$((failed + 1))
import sys
sys.path.insert(0, sys.argv[2])
from pgm import read_pgm
width, height, pixels = read_pgm(sys.argv[1])
dark = lambda x, y: pixels[y * width + x] < 128
px = 10.0  # pixels to the millimetre
problems = []

# The calibration bar: the longest dark run of a row in the lowest 40 mm.
best = 0
for y in range(height - 400, height):
    run = longest = 0
    for x in range(width):
        run = run + 1 if dark(x, y) else 0
        longest = max(longest, run)
    best = max(best, longest)
# Its ends are ticks 0.15 mm wide, centred on 0 and 100.
bar = (best - 1.5) / px
if abs(bar - 100) > 0.2:
    problems.append('the calibration bar is %.2f mm' % bar)

# Slots 1 and 11 lie on the right of the centre line, 1.969 mm from it: the
# guide's left edge is 30 mm from the paper's, its centre 11.43 mm further.
x = round((30 + 11.43 + 1.969) * px)
tops, inside = [], False
# Below the reference edge and its words, above the page's end.
for y in range(round(36 * px), round(262 * px)):
    if dark(x, y) and not inside:
        tops.append(y)
    inside = dark(x, y)
# Each slot (14.55 mm long) is its upper drilling cross, its outline and its
# lower cross; 25 mm of nothing lie between two slots of the same side. The
# first dark pixel of a slot starts its group.
groups = [tops[0]]
for y in tops[1:]:
    if y - groups[-1] > 16 * px:
        groups.append(y)
if len(groups) < 6:
    problems.append('found %d slots on the right, not 6' % len(groups))
else:
    spacing = (groups[5] - groups[0]) / px
    if abs(spacing - 10 * 19.8775) > 0.2:
        problems.append('slots 1 to 11 are %.2f mm apart, not 198.775' % spacing)
    print('calibration bar %.2f mm, slots 1 to 11 %.2f mm apart' % (bar, spacing))
for p in problems:
    print('FAIL: ' + p)
sys.exit(1 if problems else 0)
PY

# The SVG: its size in mm, and the drilling cross of slot 1 where it belongs.
python3 - wr90.svg <<'PY' || failed=$((failed + 1))
import re, sys
svg = open(sys.argv[1], encoding='utf-8').read()
m = re.search(r'<svg width="([0-9.]+)mm" height="([0-9.]+)mm"\s+viewBox="0 0 ([0-9.]+) ([0-9.]+)"', svg)
problems = []
if not m:
    problems.append('no size in mm with its view box')
else:
    w, h, vw, vh = map(float, m.groups())
    if (w, h) != (vw, vh):
        problems.append('size %s x %s mm but view box %s x %s' % (w, h, vw, vh))
    # Two sheets, each the guide's 22.86 mm and 30 mm around it; the slots' 345.254 mm and 10 mm.
    if abs(w - 105.72) > 0.01 or abs(h - 355.26) > 0.01:
        problems.append('size %s x %s mm' % (w, h))
# The first sheet's centre line is 15 + 22.86 / 2 from the left, the top edge 8 from the top; slot 1's upper drill
# centre is 22.54125 + 0.3 below the edge, 1.969 to the right; its cross reaches 0.8 up and down.
x, y = 15 + 11.43 + 1.969, 8 + 22.54125 + 0.3
found = False
for points in re.findall(r'points="([^"]+)"', svg):
    xy = [tuple(map(float, p.split(','))) for p in points.split()]
    if len(xy) == 2 and all(abs(px - x) < 0.005 for px, _ in xy) and \
            abs(min(py for _, py in xy) - (y - 0.8)) < 0.005 and abs(max(py for _, py in xy) - (y + 0.8)) < 0.005:
        found = True
if not found:
    problems.append('no drilling cross of slot 1 at %.5f, %.5f' % (x, y))
for p in problems:
    print('FAIL: ' + p)
sys.exit(1 if problems else 0)
PY

# Written over a file of 8 GB (sparse), the template keeps only what it
# covers: the memory of a small PDF, and the file is the PDF alone.
truncate -s 8G over.pdf
peak=$(python3 - "$calc" <<'PY'
import os, subprocess, sys
proc = subprocess.Popen([sys.argv[1], '--template', 'over.pdf', '--guide', 'WR90', '10', '16'])
_, status, usage = os.wait4(proc.pid, 0)
print(usage.ru_maxrss if os.waitstatus_to_exitcode(status) == 0 else -1)
PY
)
[ "$peak" -gt 0 ] && [ "$peak" -lt 500000 ] || fail "over a file of 8 GB: peak memory $peak KiB"
"$calc" --template fresh.pdf --guide WR90 10 16 2>/dev/null
# (Two PDFs differ in their dates; their sizes and ends do not.)
[ "$(stat -c %s over.pdf)" = "$(stat -c %s fresh.pdf)" ] && tail -c 6 over.pdf | grep -q '%%EOF' || fail "over a file of 8 GB: $(stat -c %s over.pdf) bytes, not the PDF's $(stat -c %s fresh.pdf)"

echo "template scale: $failed failed"
[ "$failed" -eq 0 ]
