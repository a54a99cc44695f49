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
print('batch and sweep: %d rows compared with single runs, %d failed' % (compared, failed))
sys.exit(1 if failed else 0)
PY
