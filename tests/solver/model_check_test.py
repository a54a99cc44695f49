"""Every wall, short, slot edge and launcher that quindra-calc writes into a
field model is a primitive the engine really uses: across the catalogue
(every guide, frequencies across its band, slots on one face and on both,
the TE10 port and the coaxial probe), the written openems.xml is set up by
the openEMS program itself for one time step, and it must not drop any of
it ("Warning: Unused primitive ... detected"), nor warn of any part of it
("No primitives found in property"). A sheet that misses its mesh line by a
rounding error is dropped that way, and the antenna simulated is then not
the one drawn.

    model_check_test.py QUINDRA_CALC

Exits 77 (skipped) where openEMS is not installed.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

program = sys.argv[1]
ENGINE = '/usr/bin/openEMS'

# The catalogue's bands, GHz.
GUIDES = [('WR650', 1.12, 1.7), ('WR430', 1.7, 2.6), ('WR340', 2.2, 3.3), ('WR284', 2.6, 3.95),
          ('WR229', 3.3, 4.9), ('WR187', 3.95, 5.85), ('WR159', 4.9, 7.05), ('WR102', 7, 11),
          ('WR90', 8.2, 12.4), ('WR75', 10, 15), ('WR42', 18, 26.5)]
# Designs where a wall or the short was once lost to the mesh.
KNOWN = [('WR340', 3.13), ('WR229', 4.29), ('WR42', 23.24)]


def designs():
    for name, low, high in GUIDES:
        for share in (0.12, 0.37, 0.63, 0.88):
            yield name, round(low + share * (high - low), 2)
    yield from KNOWN


def check(name, frequency, faces, feed, top):
    folder = os.path.join(top, '%s-%s-%s-%s' % (name, frequency, faces, feed))
    written = subprocess.run([program, '--simulate', folder, '--no-run', '--mesh', 'coarse', '--threads', '1',
                              '--faces', faces, '--feed', feed, '--guide', name, str(frequency), '8'],
                             capture_output=True, text=True)
    what = '%s %s GHz, %s face(s), %s feed' % (name, frequency, faces, feed)
    if written.returncode != 0:
        return '%s: the model was not written: %s' % (what, written.stderr.strip())
    with open(os.path.join(folder, 'openems.xml'), encoding='utf-8') as f:
        text = f.read()
    one_step = re.sub(r'NumberOfTimesteps="\d+"', 'NumberOfTimesteps="1"', text, count=1)
    with open(os.path.join(folder, 'one-step.xml'), 'w', encoding='utf-8') as f:
        f.write(one_step)
    work = os.path.join(folder, 'sim')
    os.makedirs(work, exist_ok=True)
    run = subprocess.run([ENGINE, os.path.join(folder, 'one-step.xml'), '--numThreads=1'], cwd=work,
                         capture_output=True, text=True, timeout=600)
    said = run.stdout + run.stderr
    if run.returncode != 0 or 'Time for 1 iterations' not in said:
        return '%s: the engine did not run one step (status %d): %s' % (what, run.returncode, said[-800:])
    # A dropped primitive, or any other warning of the model; one time step
    # is short of the excitation, which the engine says too.
    warned = [line.strip() for line in said.splitlines()
              if ('Warning' in line or 'Unused primitive' in line) and 'number of timesteps' not in line.lower()]
    if warned:
        return '%s: %s' % (what, '; '.join(warned))
    return None


def main():
    if not os.access(ENGINE, os.X_OK):
        print('openEMS is not installed: skipped')
        return 77
    cases = [(name, f, faces, feed) for name, f in designs() for faces in ('one', 'both')
             for feed in ('port', 'probe')]
    faults = []
    with tempfile.TemporaryDirectory() as top, \
            concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for fault in pool.map(lambda case: check(*case, top), cases):
            if fault:
                faults.append(fault)
                print('FAULT: ' + fault)
    print('%d models checked, %d lose a primitive' % (len(cases), len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
