"""quindra-calc --simulate on a coarse 4-slot WR90 design: the model it writes
(read back from the solver's own input, model.xml), with the program's slots
and with those the model corrects, a whole run, and a run interrupted
half-way.

    simulate_test.py QUINDRA_CALC

Exits 77 (skipped) where openEMS is not installed.
"""
import json
import os
import re
import shutil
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


def guide_boxes(model_xml):
    """The boxes of the guide's metal in model.xml, each as its sorted x, y
    and z extents."""
    tree = ElementTree.parse(model_xml)
    boxes = []
    for metal in tree.iter('Metal'):
        if metal.get('Name') != 'guide':
            continue
        for box in metal.iter('Box'):
            p1, p2 = box.find('P1').attrib, box.find('P2').attrib
            boxes.append(tuple(sorted([float(p1[k]), float(p2[k])]) for k in 'XYZ'))
    return boxes


def holes_of(model_xml, a, b, wall=0.0):
    """The holes of the front face (from y = b/2 out to b/2 + wall) in the
    metal of model.xml: where the metal's boxes through that face leave a
    gap, as (middle z, middle x, length, width)."""
    edge = a / 2 + wall
    boxes = [(xs, zs) for xs, ys, zs in guide_boxes(model_xml)
             if abs(ys[0] - b / 2) < 1e-6 and abs(ys[1] - b / 2 - wall) < 1e-6]
    holes = []
    # A hole lies between a box ending at its left edge and one starting at
    # its right edge, over the same stretch of z.
    for (lx, lz) in boxes:
        if abs(lx[0] + edge) > 1e-6 or abs(lx[1] - edge) < 1e-6:
            continue
        for (rx, rz) in boxes:
            if abs(rx[1] - edge) < 1e-6 and abs(rx[0] + edge) > 1e-6 and rz == lz and rx[0] > lx[1]:
                holes.append(((lz[0] + lz[1]) / 2, (lx[1] + rx[0]) / 2, lz[1] - lz[0], rx[0] - lx[1]))
    return sorted(holes, reverse=True)


def slots_match(holes, table, what):
    slots = table['table']['slots']
    if len(holes) != len(slots):
        return fault('%s: model.xml has %d holes in the front face, the template %d slots' % (what, len(holes),
                                                                                            len(slots)))
    for hole, slot in zip(holes, slots):
        z, x, length, width = hole
        side = 1 if slot['side'] == 'destra' else -1
        # The model is written to the micrometre.
        checks = [(-z, slot['axis'], 'axis'), (x, side * slot['offset'], 'offset'),
                  (length, slot['lowerEnd'] - slot['upperEnd'], 'length'), (width, table['result']['slotDiameter'],
                                                                            'width')]
        for got, want, what_ in checks:
            if abs(got - want) > 0.0011:
                fault('%s: slot %d: %s %.4f in model.xml, %.4f in the template' % (what, slot['number'], what_, got,
                                                                                  want))


def model_has_the_template_slots(folder):
    done = subprocess.run([program, '--simulate', folder, '--no-run'] + DESIGN, capture_output=True, text=True)
    if done.returncode != 0:
        return fault('--no-run: status %d: %s' % (done.returncode, done.stderr))
    table = json.loads(subprocess.run([program, '--json', '--table'] + DESIGN, capture_output=True,
                                      text=True).stdout)
    slots_match(holes_of(os.path.join(folder, 'model.xml'), 22.86, 10.16), table, 'port feed')
    # The whole simulation as the openEMS program's own input: it sets the
    # model up (its grid, the excitation) without a word of complaint.
    work = os.path.join(folder, 'sim')
    os.makedirs(work, exist_ok=True)
    setup = subprocess.run(['/usr/bin/openEMS', os.path.join(folder, 'openems.xml'), '--no-simulation'], cwd=work,
                           capture_output=True, text=True)
    said = setup.stdout + setup.stderr
    if 'FDTD simulation size' not in said or 'Excitation signal length' not in said or 'rror' in said:
        fault('openems.xml set up by openEMS: %s' % said[-1500:])
    shutil.rmtree(work)
    if os.path.exists(os.path.join(folder, 'results.json')):
        fault('--no-run left results')


def probe_model_has_the_template_launcher(folder):
    """The whole antenna: a 200 mm guide with 1 mm walls, closed at both
    ends, fed by the launcher at the template's place."""
    a, b, wall, length = 22.86, 10.16, 1.0, 200.0
    options = ['--feed', 'probe', '--length', str(length), '--wall', str(wall), '--screw-depth', '2']
    done = subprocess.run([program, '--simulate', folder, '--no-run'] + options + DESIGN, capture_output=True,
                          text=True)
    if done.returncode != 0:
        return fault('--feed probe --no-run: status %d: %s' % (done.returncode, done.stderr))
    table = json.loads(subprocess.run([program, '--json', '--table'] + DESIGN,
                                      capture_output=True, text=True).stdout)
    model_xml = os.path.join(folder, 'model.xml')
    slots_match(holes_of(model_xml, a, b, wall), table, 'probe feed, 1 mm walls')
    boxes = guide_boxes(model_xml)
    # Both ends closed by plates as thick as the walls, the narrow walls too.
    for z0, z1, what in ((0.0, wall, 'top end'), (-length - wall, -length, 'bottom end')):
        if not any(abs(zs[0] - z0) < 1e-6 and abs(zs[1] - z1) < 1e-6 and abs(xs[1] - xs[0] - a - 2 * wall) < 1e-6
                   for xs, ys, zs in boxes):
            fault('no %s plate from z = %s to %s' % (what, z0, z1))
    if not any(abs(xs[0] - a / 2) < 1e-6 and abs(xs[1] - a / 2 - wall) < 1e-6 for xs, ys, zs in boxes):
        fault('no narrow wall %s mm thick' % wall)
    # The launcher: a wire on the centre line, standing in from the front
    # face, fed by a 50 ohm source at the wall.
    launcher = next(row for row in table['table']['bottom'] if row['name'] == 'lanciatore')
    tree = ElementTree.parse(model_xml)
    wires = [(c, float(c.get('Radius'))) for m in tree.iter('Metal') if m.get('Name') == 'launcher'
             for c in m.iter('Cylinder')]
    if len(wires) != 1:
        return fault('%d launcher wires in model.xml' % len(wires))
    wire, radius = wires[0]
    p1, p2 = wire.find('P1').attrib, wire.find('P2').attrib
    ys = sorted([float(p1['Y']), float(p2['Y'])])
    checks = [(-float(p1['Z']), length - launcher['axis'], 'axis from the top'), (float(p1['X']), 0.0, 'across'),
              (2 * radius, table['result']['launcherDiameter'], 'diameter'),
              (b / 2 - ys[0], table['result']['launcherLength'], 'length into the guide')]
    for got, want, what in checks:
        if abs(got - want) > 0.0011:
            fault('launcher: %s %.4f in model.xml, %.4f in the design' % (what, got, want))
    # The tuning screws: 2 mm into the guide, on the centre line, at the
    # template's places.
    rods = sorted((-float(c.find('P1').get('Z')), sorted([float(c.find('P1').get('Y')), float(c.find('P2').get('Y'))]))
                  for m in tree.iter('Metal') if m.get('Name') == 'screws' for c in m.iter('Cylinder'))
    places = sorted(length - row['axis'] for row in table['table']['bottom'] if row['name'].startswith('vite'))
    if len(rods) != 2 or any(abs(z - want) > 0.0011 or abs(ys[0] - (b / 2 - 2)) > 0.0011
                             for (z, ys), want in zip(rods, places)):
        fault('screws in model.xml %s, the template\'s places %s' % (rods, places))
    sources = [e for e in tree.iter('LumpedElement') if abs(float(e.get('R')) - 50) < 1e-9]
    if len(sources) != 1:
        fault('%d 50 ohm sources in model.xml' % len(sources))


def corrected_model_has_the_corrected_slots(folder):
    """--corrected: the solver's slots are the model's corrected set, said on
    standard error, at the template's places and sides."""
    done = subprocess.run([program, '--simulate', folder, '--no-run', '--corrected'] + DESIGN, capture_output=True,
                          text=True)
    if done.returncode != 0:
        return fault('--corrected --no-run: status %d: %s' % (done.returncode, done.stderr))
    said = re.search(r'lunghezza ([0-9.]+) mm, distanza dall\'asse ([0-9.]+) mm \(del programma ([0-9.]+) mm',
                     done.stderr)
    if not said:
        return fault('--corrected does not say its slots: %s' % done.stderr)
    length, offset, program_length = (float(v) for v in said.groups())
    if not 0.95 * program_length < length < 1.05 * program_length or length == program_length:
        fault('--corrected: a slot of %s mm beside the program\'s %s mm' % (length, program_length))
    table = json.loads(subprocess.run([program, '--json', '--table'] + DESIGN, capture_output=True,
                                      text=True).stdout)
    holes = holes_of(os.path.join(folder, 'model.xml'), 22.86, 10.16)
    slots = table['table']['slots']
    if len(holes) != len(slots):
        return fault('--corrected: %d holes for %d slots' % (len(holes), len(slots)))
    for (z, x, hole_length, width), slot in zip(holes, slots):
        side = 1 if slot['side'] == 'destra' else -1
        for got, want, what in ((-z, slot['axis'], 'axis'), (x, side * offset, 'offset'),
                                (hole_length, length, 'length'), (width, table['result']['slotDiameter'], 'width')):
            if abs(got - want) > 0.0011:
                fault('--corrected: slot %d: %s %.4f in model.xml, %.4f corrected' % (slot['number'], what, got, want))


def a_whole_run(folder):
    started = time.time()
    done = subprocess.run([program, '--json', '--simulate', folder, '--mesh', 'coarse', '--threads', '4'] + DESIGN,
                          capture_output=True, text=True)
    print('whole run: %.0f s' % (time.time() - started))
    progress = [line for line in done.stderr.splitlines() if line.startswith('energia')]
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
    # A lossless model gains no more than it directs; one face's back wall
    # holds the field behind it back.
    if r['realisedGainDbi'] > r['directivityDbi']:
        fault('realised gain %s dBi above the directivity %s dBi' % (r['realisedGainDbi'], r['directivityDbi']))
    if r['frontToBack'] is None or r['frontToBack'] < 10:
        fault('front to back %s dB' % r['frontToBack'])
    if r['warnings']:
        fault('the engine warned: %s' % r['warnings'])
    size = [line for line in done.stderr.splitlines() if line.startswith('modello di ')]
    if len(size) != 1 or 'milioni di celle' not in size[0]:
        fault('the model\'s size was not said before the run: %s' % size)
    for name in ('results.json', 'run.json', 'model.xml', 's11.csv', 's11.s1p', 'pattern.csv'):
        if not os.path.isfile(os.path.join(folder, name)):
            fault('no %s after a run' % name)
    # The curves as CSV hold what the JSON holds.
    with open(os.path.join(folder, 's11.csv'), encoding='utf-8') as f:
        rows = f.read().splitlines()
    if rows[0] != 'frequency,s11,vswr' or len(rows) != 1 + len(r['s11']['frequency']):
        fault('s11.csv: header %r, %d rows for %d frequencies' % (rows[0], len(rows) - 1, len(r['s11']['frequency'])))
    with open(os.path.join(folder, 'pattern.csv'), encoding='utf-8') as f:
        rows = f.read().splitlines()
    if rows[0] != 'plane,angle,level' or len(rows) != 1 + len(r['axis']['angle']) + len(r['transverse']['angle']):
        fault('pattern.csv: header %r, %d rows' % (rows[0], len(rows) - 1))
    s11_touchstone(folder, r)


def s11_touchstone(folder, r):
    """s11.s1p, read by scikit-rf, holds the run's S11: its dB as the
    results give them, at the same frequencies."""
    path = os.path.join(folder, 's11.s1p')
    if not os.path.isfile(path):
        return fault('no s11.s1p after a run')
    try:
        import skrf
    except ImportError:
        print('s11.s1p not read: scikit-rf (python3-scikit-rf) is not installed')
        return
    with open(os.path.join(folder, 'results.json'), encoding='utf-8') as f:
        results = json.load(f)['s11']
    network = skrf.Network(path)
    got_f = list(network.f / 1e9)
    got_db = list(network.s_db[:, 0, 0])
    if len(got_f) != len(results['frequency']):
        return fault('s11.s1p: %d points for %d frequencies' % (len(got_f), len(results['frequency'])))
    worst = max(abs(a - b) for a, b in zip(got_f, results['frequency']))
    worst_db = max(abs(a - b) for a, b in zip(got_db, results['db']))
    if worst > 1e-12 or worst_db > 1e-9:
        fault('s11.s1p as scikit-rf reads it: frequencies off by %g GHz, S11 by %g dB' % (worst, worst_db))


def an_interrupted_run(folder):
    run = subprocess.Popen([program, '--simulate', folder, '--mesh', 'coarse', '--threads', '2'] + DESIGN,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    # Wait for the engine's first word, then interrupt.
    first = run.stderr.readline()
    while first.startswith('modello di '):
        first = run.stderr.readline()
    if not first.startswith('energia'):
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
    probe_model_has_the_template_launcher(os.path.join(top, 'probe model'))
    corrected_model_has_the_corrected_slots(os.path.join(top, 'corrected model'))
    a_whole_run(os.path.join(top, 'whole'))
    an_interrupted_run(os.path.join(top, 'interrupted'))
sys.exit(1 if faults else 0)
