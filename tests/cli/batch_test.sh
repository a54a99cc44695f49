#!/usr/bin/env bash
# Batch and sweep rows give the same digits as single runs of the same
# designs: every row of a sweep across WR90's band, and of a mixed batch, is
# compared with the JSON of its own run.
#   batch_test.sh QUINDRA_CALC
set -u
calc=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

"$calc" --sweep 8.2 12.4 0.1 --json --guide WR90 16 >sweep.jsonl 2>/dev/null
printf '10 22.86 10.16 16\n--guide WR42 24 8\n1.7,165.1,82.55,2\n0 1 1 1\n--guide wr75 12,5 10\n' >designs.txt
"$calc" --batch --json <designs.txt >batch.jsonl 2>/dev/null
"$calc" --batch <designs.txt >batch.csv 2>/dev/null

python3 - "$calc" <<'PY'
import csv, json, subprocess, sys
calc = sys.argv[1]
failed = compared = 0

def single(args):
    out = subprocess.run([calc, '--json'] + args, capture_output=True).stdout
    return json.loads(out)

def check(row, args, what):
    global failed, compared
    alone = single(args)
    compared += 1
    for key in ('result', 'notices', 'checks', 'message'):
        if row.get(key) != alone.get(key):
            print('FAIL: %s: %s differs: %r, alone %r' % (what, key, row.get(key), alone.get(key)))
            failed += 1

rows = [json.loads(line) for line in open('sweep.jsonl', encoding='utf-8')]
if len(rows) != 43:
    print('FAIL: the sweep from 8.2 to 12.4 by 0.1 has %d rows, not 43' % len(rows)); failed += 1
for k, row in enumerate(rows):
    f = row['input']['frequency']
    # k × step, never a running sum
    if float(f) != 8.2 + k * 0.1:
        print('FAIL: row %d runs %s, not 8.2 + %d x 0.1' % (k + 1, f, k)); failed += 1
    check(row, ['--guide', 'WR90', f, '16'], 'sweep row %d' % (k + 1))

lines = open('designs.txt').read().splitlines()
batch = [json.loads(line) for line in open('batch.jsonl', encoding='utf-8')]
table = list(csv.DictReader(open('batch.csv', encoding='utf-8')))
if [r['line'] for r in batch] != [1, 2, 3, 4, 5] or [r['line'] for r in table] != ['1', '2', '3', '4', '5']:
    print('FAIL: the batch rows are not one a line, in order'); failed += 1
for row, line, csvrow in zip(batch, lines, table):
    args = line.split() if len(line.split()) == 4 else line.replace(',', ' ').split()
    check(row, args, 'batch line %d' % row['line'])
    result = row['result'] or {}
    for key, value in result.items():
        if (value is None) != (csvrow[key] == '') or (value is not None and float(csvrow[key]) != value):
            print('FAIL: batch line %d: CSV %s is %s, JSON %s' % (row['line'], key, csvrow[key], value)); failed += 1
    if (row['result'] is None) != (csvrow['message'] != ''):
        print('FAIL: batch line %d: refused in one form only' % row['line']); failed += 1
# The band of VSWR 2 is computed once, for the rows and for --match alike:
# the same, to the kilohertz the row gives it, wherever --match's range holds it whole, and none in both where
# the design is not matched to 2 at its frequency (near and above the next
# mode's cut-off, WR90's TE20 at 13.12 GHz, where the guide's warning says
# so and the slots couple through that mode).
designs = [('WR90', 10, 8), ('WR90', 12.4, 16), ('WR90', 13.5, 8), ('WR90', 14, 8), ('WR90', 13.2, 16),
           ('WR42', 24, 8), ('WR650', 1.2, 4)]
stdin = ''.join('--guide %s %s %s\n' % d for d in designs)
rows = [json.loads(line) for line in
        subprocess.run([calc, '--batch', '--json'], input=stdin.encode(), capture_output=True).stdout.splitlines()]
banded = 0
cutoffs = {'WR90': 150 / 22.86, 'WR42': 150 / 10.668, 'WR650': 150 / 165.1}
for (guide, f, n), row in zip(designs, rows):
    low = max(0.8 * f, 1.0001 * cutoffs[guide])
    out = subprocess.run([calc, '--json', '--match', repr(low), repr(1.2 * f), repr(f / 1000), '--guide', guide,
                          str(f), str(n)], capture_output=True).stdout
    band = json.loads(out)['bands']['vswr2']
    width = row['figures']['vswr2Bandwidth']
    compared += 1
    banded += band is not None
    if (band is None) != (width is None) or (band is not None and abs(width - (band['high'] - band['low'])) > 0.5e-6 + 1e-12):
        print('FAIL: %s at %s GHz, %s slots: the row\'s vswr2Bandwidth is %r, --match\'s band %r'
              % (guide, f, n, width, band)); failed += 1
if banded < 3:
    print('FAIL: only %d of the designs have a band of VSWR 2' % banded); failed += 1
if len(rows) != len(designs):
    print('FAIL: %d rows for %d designs' % (len(rows), len(designs))); failed += 1
print('batch and sweep: %d rows compared with single runs, %d failed' % (compared, failed))
sys.exit(1 if failed else 0)
PY
