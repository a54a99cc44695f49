"""quindra-calc --simulate on a coarse 4-slot WR90 design: the model it writes
(read back from the solver's own input, model.xml), a whole run, and a run
interrupted half-way.

    simulate_test.py QUINDRA_CALC

Exits 77 (skipped) where openEMS is not installed.
"""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

program = sys.argv[1]
faults = []


def fault(text):
    faults.append(text)
    print('FAULT: ' + text)


def solver_installed():
    probe = subprocess.run(['/usr/bin/python3', '-c', 'import openEMS, CSXCAD'], capture_output=True)
    return probe.returncode == 0


DESIGN = ['--guide', 'WR90', '10', '4']


def holes_of(model_xml, a, b):
    """The holes of the front face (y = b/2) in the metal of model.xml: where
    the metal's boxes in that plane leave a gap, as (middle z, middle x,
    length, width)."""
    tree = ElementTree.parse(model_xml)
    boxes = []
    for metal in tree.iter('Metal'):
        for box in metal.iter('Box'):
            p1, p2 = box.find('P1').attrib, box.find('P2').attrib
            y1, y2 = float(p1['Y']), float(p2['Y'])
            if abs(y1 - b / 2) < 1e-6 and abs(y2 - b / 2) < 1e-6:
                xs = sorted([float(p1['X']), float(p2['X'])])
                zs = sorted([float(p1['Z']), float(p2['Z'])])
                boxes.append((xs, zs))
    holes = []
    # A hole lies between a box ending at its left edge and one starting at
    # its right edge, over the same stretch of z.
    for (lx, lz) in boxes:
        if abs(lx[0] + a / 2) > 1e-6 or abs(lx[1] - a / 2) < 1e-6:
            continue
        for (rx, rz) in boxes:
            if abs(rx[1] - a / 2) < 1e-6 and abs(rx[0] + a / 2) > 1e-6 and rz == lz and rx[0] > lx[1]:
                holes.append(((lz[0] + lz[1]) / 2, (lx[1] + rx[0]) / 2, lz[1] - lz[0], rx[0] - lx[1]))
    return sorted(holes, reverse=True)


def model_has_the_template_slots(folder):
    done = subprocess.run([program, '--simulate', folder, '--no-run'] + DESIGN, capture_output=True, text=True)
    if done.returncode != 0:
        return fault('--no-run: status %d: %s' % (done.returncode, done.stderr))
    table = json.loads(subprocess.run([program, '--json', '--table'] + DESIGN, capture_output=True,
                                      text=True).stdout)
    holes = holes_of(os.path.join(folder, 'model.xml'), 22.86, 10.16)
    slots = table['table']['slots']
    if len(holes) != len(slots):
        return fault('model.xml has %d holes in the front face, the template %d slots' % (len(holes), len(slots)))
    for hole, slot in zip(holes, slots):
        z, x, length, width = hole
        side = 1 if slot['side'] == 'destra' else -1
        # The model is written to the micrometre.
        checks = [(-z, slot['axis'], 'axis'), (x, side * slot['offset'], 'offset'),
                  (length, slot['lowerEnd'] - slot['upperEnd'], 'length'), (width, table['result']['slotDiameter'],
                                                                            'width')]
        for got, want, what in checks:
            if abs(got - want) > 0.0011:
                fault('slot %d: %s %.4f in model.xml, %.4f in the template' % (slot['number'], what, got, want))
    if os.path.exists(os.path.join(folder, 'results.json')):
        fault('--no-run left results')


def a_whole_run(folder):
    started = time.time()
    done = subprocess.run([program, '--json', '--simulate', folder, '--mesh', 'coarse', '--threads', '4'] + DESIGN,
                          capture_output=True, text=True)
    print('whole run: %.0f s' % (time.time() - started))
    progress = [line for line in done.stderr.splitlines() if line.startswith('energia ')]
    if len(progress) < 3:
        fault('the run reported its progress %d times' % len(progress))
    if done.returncode != 0:
        return fault('the run: status %d: %s' % (done.returncode, done.stderr[-2000:]))
    r = json.loads(done.stdout)
    if abs(r['beamDirection']) > 1:
        fault('beam at %s°, not broadside' % r['beamDirection'])
    if abs(r['halfPowerWidth'] - r['programWidth']) > 0.15 * r['programWidth']:
        fault('width %s° against the program\'s %s°' % (r['halfPowerWidth'], r['programWidth']))
    if not 0.85 <= r['powerBalance'] <= 1.2:
        fault('radiated over accepted power %s' % r['powerBalance'])
    if r['suspicions'] or not r['reachedStop']:
        fault('suspect: %s' % r['suspicions'])
    for name in ('results.json', 'run.json', 'model.xml'):
        if not os.path.isfile(os.path.join(folder, name)):
            fault('no %s after a run' % name)


def an_interrupted_run(folder):
    run = subprocess.Popen([program, '--simulate', folder, '--mesh', 'coarse', '--threads', '2'] + DESIGN,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    # Wait for the engine's first word, then interrupt.
    first = run.stderr.readline()
    if not first.startswith('energia '):
        fault('first line of a run: %r' % first)
    run.send_signal(signal.SIGTERM)
    rest = run.communicate(timeout=60)[1]
    if run.returncode != 1 or 'Simulazione interrotta' not in rest:
        fault('interrupted run: status %d, %r' % (run.returncode, rest[-500:]))
    for left in ('results.json', 'results.json.part', 'run.json', 'sim'):
        if os.path.exists(os.path.join(folder, left)):
            fault('an interrupted run left %s' % left)
    # The solver's process ended with it.
    alive = subprocess.run(['pgrep', '-f', 'quindra-openems.py ' + folder], capture_output=True, text=True)
    if alive.stdout.strip():
        fault('the solver still runs after the interruption: %s' % alive.stdout.strip())


if not solver_installed():
    print('openEMS is not installed: skipped')
    sys.exit(77)
with tempfile.TemporaryDirectory() as top:
    model_has_the_template_slots(os.path.join(top, 'model only'))
    a_whole_run(os.path.join(top, 'whole'))
    an_interrupted_run(os.path.join(top, 'interrupted'))
sys.exit(1 if faults else 0)
