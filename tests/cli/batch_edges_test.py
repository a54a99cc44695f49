#!/usr/bin/python3
"""--batch and --sweep at their edges: first lines that are designs, quoted
CSV, read and write errors, lines past the limit, endless input, and rows
that go out as they are computed, with memory that follows the rows in
flight rather than the whole input.

    batch_edges_test.py QUINDRA_CALC
"""
import csv
import io
import os
import select
import subprocess
import sys
import tempfile
import time

calc = sys.argv[1]
failed = passed = 0


def check(what, ok, detail=''):
    global failed, passed
    if ok:
        passed += 1
    else:
        failed += 1
        print('FAIL: %s%s' % (what, (': ' + detail) if detail else ''))


def batch(stdin, *args, **kw):
    return subprocess.run([calc, '--batch', *args], input=stdin, capture_output=True, **kw)


def rows(out):
    return list(csv.DictReader(io.StringIO(out.decode('utf-8', errors='replace'))))


def first(out):
    table = rows(out)
    return table[0] if table else {}


# A first line is a design unless it names the columns.
for name, text, lines, status in [
    ('a byte-order mark before a design', b'\xef\xbb\xbf10 22.86 10.16 16\n', ['1'], 0),
    ('a hexadecimal frequency', b'&HA 22.86 10.16 16\n', ['1'], 0),
    ('quoted CSV fields', b'"10","22.86","10.16","16"\n', ['1'], 0),
    ('a catalogue name without --guide: a refused row', b'WR90 10 16\n', ['1'], 1),
    ('a header that names the columns', b'frequency,width,height,slots\n10,22.86,10.16,16\n', ['2'], 0),
    ('a header in the window\'s words', b'Frequenza Larghezza Altezza Fessure\n10 22.86 10.16 16\n', ['2'], 0),
    ('a quoted field that holds a decimal comma', b'"10,5",22.86,10.16,16\n', ['1'], 0),
    ('a quote that is not closed', b'"10,22.86,10.16,16\n', ['1'], 1),
]:
    run = batch(text)
    table = rows(run.stdout)
    check(name + ': its rows', [r['line'] for r in table] == lines, repr(table))
    check(name + ': status', run.returncode == status, str(run.returncode))
run = batch(b'"10,5",22.86,10.16,16\n')
check('the quoted decimal comma reads as 10.5 GHz', first(run.stdout).get('lambda0') == '28.571', repr(run.stdout))
run = batch(b'"1""0",22.86,10.16,16\n')
check('a doubled quote is a quote', first(run.stdout).get('frequency') == '1"0', repr(run.stdout))

# CSV is valid UTF-8 whatever the input holds.
run = batch(b'10\x00 22.86 10.16 1\xff6\n')
try:
    run.stdout.decode('utf-8', errors='strict')
    check('NUL and 0xFF in the input give valid UTF-8 CSV', b'\x00' not in run.stdout)
except UnicodeDecodeError as e:
    check('NUL and 0xFF in the input give valid UTF-8 CSV', False, str(e))

# A line past 64 KiB is a refused row; the batch goes on.
run = batch(b'10 22.86 10.16 16\n' + b'1' * 200000 + b'\n10 22.86 10.16 8\n')
table = rows(run.stdout)
check('a line past the limit: three rows', [r['line'] for r in table] == ['1', '2', '3'], repr(table)[:200])
check('the long line is refused with its reason',
      len(table) == 3 and 'longer than 65536 bytes' in table[1]['message'] and table[2]['lambda0'] == '30',
      repr(table)[:300])
check('and the status says a row was refused', run.returncode == 1)

# Standard input that cannot be read: the reason, status 1, the header kept.
for name, stdin in [('a closed standard input', 'closed'), ('a folder as standard input', 'folder')]:
    redirect = '<&-' if stdin == 'closed' else '< /'
    run = subprocess.run(['sh', '-c', '"$0" --batch ' + redirect, calc], capture_output=True)
    check(name + ': status 1', run.returncode == 1, str(run.returncode))
    check(name + ': the reason', b'cannot read the designs: ' in run.stderr, repr(run.stderr))
    check(name + ': the header', run.stdout.startswith(b'line,frequency'), repr(run.stdout))

# A full output stops the batch and the sweep at once, with the reason.
lines = b'10 22.86 10.16 16\n' * 200000
for name, args, stdin in [('--batch', ['--batch'], lines), ('--batch --json', ['--batch', '--json'], lines),
                          ('--sweep', ['--sweep', '8', '12', '0.0001', '--guide', 'WR90', '16'], b'')]:
    with open('/dev/full', 'wb') as full:
        run = subprocess.run([calc, *args], input=stdin, stdout=full, stderr=subprocess.PIPE, timeout=60)
    check(name + ' to a full disk: status 1', run.returncode == 1, str(run.returncode))
    check(name + ' to a full disk: said once, with the reason',
          run.stderr.count(b'cannot write the output') == 1 and b'No space left on device' in run.stderr,
          repr(run.stderr))

# Rows go out as they are computed: the first row is there while its writer
# still holds the input open.
with tempfile.TemporaryDirectory() as work:
    out_path = os.path.join(work, 'rows.csv')
    with open(out_path, 'wb') as out:
        proc = subprocess.Popen([calc, '--batch'], stdin=subprocess.PIPE, stdout=out)
        proc.stdin.write(b'10 22.86 10.16 16\n')
        proc.stdin.flush()
        deadline = time.monotonic() + 30
        seen = False
        while time.monotonic() < deadline and not seen:
            with open(out_path, 'rb') as f:
                seen = f.read().count(b'\n') >= 2
            if not seen:
                time.sleep(0.05)
        check('a row is written while the input is still open', seen)
        proc.stdin.close()
        proc.wait(timeout=30)

# Endless input without a line feed: the refused row at once, memory bounded.
with open('/dev/zero', 'rb') as zero:
    proc = subprocess.Popen([calc, '--batch'], stdin=zero, stdout=subprocess.PIPE)
    # Two lines (the header and the row), waited for ten seconds at most.
    first = b''
    deadline = time.monotonic() + 10
    while first.count(b'\n') < 2 and time.monotonic() < deadline:
        ready, _, _ = select.select([proc.stdout], [], [], 0.1)
        if ready:
            chunk = os.read(proc.stdout.fileno(), 65536)
            if not chunk:
                break
            first += chunk
    peak = 0
    for _ in range(20):  # a second of reading zeros
        with open('/proc/%d/status' % proc.pid) as status:
            for line in status:
                if line.startswith('VmHWM:'):
                    peak = max(peak, int(line.split()[1]))
        time.sleep(0.05)
    proc.kill()
    proc.wait()
check('/dev/zero: its line is refused as soon as it passes the limit', b'longer than 65536 bytes' in first,
      repr(first[:200]))
check('/dev/zero: memory stays bounded', 0 < peak < 200 * 1024, '%d KiB' % peak)

# A long sweep holds the rows in flight, not all of them: its peak memory is
# near that of a short one (holding 200 000 JSON rows would take some 170 MB
# more; the blocks in flight take up to some 50 MB under AddressSanitizer).
# The rows without the models' figures (--figures none: their columns
# empty): what is counted is the rows, and 200 000 designs' figures would
# take minutes under AddressSanitizer.
# (Under AddressSanitizer freed memory waits in a quarantine of up to 256 MB
# before it is used again: kept small here, so that the peak counts rows.)
def sweep_peak(step):
    options = ':'.join(o for o in (os.environ.get('ASAN_OPTIONS', ''), 'quarantine_size_mb=1') if o)
    proc = subprocess.Popen([calc, '--sweep', '8', '12', step, '--json', '--figures', 'none', '--guide', 'WR90', '16'],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=dict(os.environ, ASAN_OPTIONS=options))
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return proc.returncode, usage.ru_maxrss


short_status, short_peak = sweep_peak('0.01')
long_status, long_peak = sweep_peak('0.00002')
check('a sweep of 200 001 rows completes', short_status == 0 and long_status == 0, '%d %d' % (short_status,
                                                                                         long_status))
check('with the memory of a sweep of 401 rows', long_peak - short_peak < 100 * 1024,
      '%d KiB against %d KiB' % (long_peak, short_peak))

print('batch edges: %d passed, %d failed' % (passed, failed))
sys.exit(1 if failed else 0)
