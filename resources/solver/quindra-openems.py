#!/usr/bin/python3
"""Runs one Quindra field model in openEMS, the FDTD solver.

    quindra-openems.py FOLDER [--no-run | --results]
    quindra-openems.py --estimate MODEL.json...

FOLDER holds model.json, written by Quindra from a complete design. This
program writes FOLDER/model.xml (the structure, in the solver's own input
format, read back by the tests) and FOLDER/openems.xml (the whole
simulation, for the openEMS program itself), runs the engine into FOLDER/sim (the engine prints its progress on
standard output: time step, speed, field energy in dB), then writes
FOLDER/results.json whole or not at all (a temporary name, then a rename).
With --no-run it writes model.xml and openems.xml only; with --results it
works the results out again from the fields of a finished run, without
running. Quindra makes FOLDER/sim (with its mark) before a run and clears
it; this program never removes anything.

Besides the engine's own lines, it tells Quindra what it finds in lines
of their own on standard output, "quindra: " and one JSON object:
  {"estimate": {"cells": N, "memory": BYTES, "available": BYTES, "steps": N}}
      the mesh's cells, the memory the engine will take and its time steps
      (estimated), before it runs; --estimate says only these, for each
      model file given, and writes nothing;
  {"tooBig": {...the same...}}  then the exit status 4: the run would need
      more memory than the machine has free, and nothing was run;
  {"error": {"path": PATH, "reason": TEXT}}  then the exit status 5: a file
      could not be written or read (a full disk, no right to write).
Every file is written whole or not at all: a temporary name of its own
("NAME.part", never through a link), synced, then renamed.

Geometry, in mm: the guide axis along z, the closed top end (a short) at
z = 0 and the guide running down to negative z; the broad walls at
y = -b/2 and +b/2 (the front face, +y, carries the slots; the back face, -y,
too with slots on both faces), the narrow walls at x = -a/2 and +a/2. The
walls are perfectly conducting sheets, or slabs of the given thickness
outwards from the inner faces; a slot is a rectangle of air cut through
its face (its round ends taken square), where the face has no metal. The
feed is either a TE10 port in the guide below the lowest slot, the guide
running on into the absorbing boundary, or the coaxial launcher: a wire of
its diameter and length standing in from the front face, driven by a 50 ohm
source, in a piece of guide closed at both ends, with the tuning screws
as rods of the template's mark standing in by the depth asked for (flush,
and so no metal, by default: the design gives neither their diameter nor
their depth).
Air all round, then eight cells of PML on every side beyond it.
"""
import json
import os
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import numpy as np

# Debian's openEMS bindings (2019) still spell numpy's old aliases, which
# numpy 1.24 removed; they meant the builtin types.
for _alias, _type in (('float', float), ('int', int), ('complex', complex)):
    if not hasattr(np, _alias):
        setattr(np, _alias, _type)

try:
    from CSXCAD import ContinuousStructure
    from openEMS import openEMS
    from openEMS.nf2ff import nf2ff as NF2FF
    from openEMS.physical_constants import C0
    from openEMS.utilities import DFT_time2freq
except ImportError as missing:
    # Quindra reads this status as "the solver is not installed".
    print('openEMS non è installato (%s): apt install openems python3-openems' % missing, file=sys.stderr)
    sys.exit(3)

UNIT = 1e-3  # the model's lengths are in mm
# The engine's memory, measured with openEMS 0.0.35 (its largest resident
# set, one time step, 0.87 and 4.4 million cells): 148 bytes a cell, and
# what the process takes before any cell; a margin above both.
BYTES_A_CELL = 160
BYTES_BEFORE = 200 * 2 ** 20
TOO_BIG_STATUS = 4
IO_ERROR_STATUS = 5


def tell(what):
    """A line for Quindra, apart from the engine's."""
    print('quindra: ' + json.dumps(what), flush=True)


def available_memory():
    """The memory the system can give without swapping, in bytes."""
    try:
        with open('/proc/meminfo', encoding='ascii') as f:
            for line in f:
                if line.startswith('MemAvailable:'):
                    return int(line.split()[1]) * 1024
    except OSError:
        pass
    return None


def q(v):
    """A length on the micrometre: the solver's input keeps seven digits, and
    a sheet or a port off its mesh line by less than that excites nothing."""
    return round(float(v), 3)


def smooth(grid, axis, lines, resolution):
    """The mesh lines of one axis: the given ones, and lines between them no
    farther apart than `resolution` (CSXCAD's smoothing). The smoothing
    mirrors lines about the middle and gives some back a few 1e-15 mm off
    their value; a sheet of metal then lies beside its line and the engine
    drops it. Every line is put back on the micrometre, where the given
    lines and every primitive's edges lie."""
    given = sorted(set(q(v) for v in lines))
    grid.SetLines(axis, given)
    grid.SmoothMeshLines(axis, resolution, 1.4)
    smoothed = sorted(set(q(v) for v in grid.GetLines(axis)) | set(given))
    grid.SetLines(axis, smoothed)
    return smoothed


def build(model, folder):
    """The model in CSXCAD and openEMS, and its files written into `folder`
    (none when `folder` is None)."""
    a, b = q(model['a']), q(model['b'])
    # Every coordinate of a primitive is on the micrometre, as its mesh line.
    ha, hb = q(a / 2), q(b / 2)
    t = q(model.get('wall', 0))
    f0 = model['frequency'] * 1e9
    fmin, fmax = model['fmin'] * 1e9, model['fmax'] * 1e9
    resolution = C0 / fmax / UNIT / model['cellsPerWavelength']
    margin = q(model['air'])
    # The absorber is the last eight cells of the mesh: it lies beyond the
    # air, never in it (an absorber eating into the air, and the far-field
    # box inside it, gave a broad, tilted beam and a low directivity).
    pml = q(8 * resolution)
    slots = model['slots']
    lowest = max(s['fromShort'] for s in slots)
    probe = model.get('probe') if model.get('feed') == 'probe' else None
    port_z = q(-model['portFromShort'])
    if probe:
        # The piece of guide as it will be cut: closed at both ends.
        end = q(-model['guideLength'])
        bottom = q(end - t - margin - pml)
    else:
        # The guide runs on below the port into the absorber.
        end = bottom = q(port_z - 10 * resolution)
    # The outer faces: the walls' thickness round the inner a x b.
    ax, by = q(ha + t), q(hb + t)

    fdtd = openEMS(NrTS=model['maxTimesteps'], EndCriteria=model['endCriteria'])
    fdtd.SetGaussExcite((fmin + fmax) / 2, (fmax - fmin) / 2)
    fdtd.SetBoundaryCond(['PML_8'] * 6)
    csx = ContinuousStructure()
    fdtd.SetCSX(csx)
    grid = csx.GetGrid()
    grid.SetDeltaUnit(UNIT)

    # The walls and the short at the top end, each a sheet or, with a wall
    # thickness, a slab from the inner face outwards; a face with slots is
    # made of metal round them (a hole is where no metal is, whatever the mesh).
    metal = csx.AddMetal('guide')
    metal.AddBox([-ax, -by, end], [-ha, by, 0], priority=10)
    metal.AddBox([ha, -by, end], [ax, by, 0], priority=10)
    metal.AddBox([-ax, -by, 0], [ax, by, t], priority=10)
    if probe:
        metal.AddBox([-ax, -by, q(end - t)], [ax, by, end], priority=10)
    x_lines, y_lines, z_lines = [-ha, ha, -ax, ax], [-hb, hb, -by, by], [0.0, t, end, bottom]
    if not probe:
        z_lines.append(port_z)
    for face, y, outer in (('front', hb, by), ('back', -hb, -by)):
        cut = sorted((s for s in slots if s['face'] == face), key=lambda s: -s['fromShort'])
        top = 0.0
        for s in reversed(cut):
            z = -s['fromShort']
            x0, x1 = q(s['offset'] - s['width'] / 2), q(s['offset'] + s['width'] / 2)
            z0, z1 = q(z - s['length'] / 2), q(z + s['length'] / 2)
            metal.AddBox([-ax, y, z1], [ax, outer, top], priority=10)
            metal.AddBox([-ax, y, z0], [x0, outer, z1], priority=10)
            metal.AddBox([x1, y, z0], [ax, outer, z1], priority=10)
            top = z0
            # Both edges and the middle of the slot, and about 16 cells along it.
            x_lines += [x0, q(s['offset']), x1]
            z_lines += list(np.linspace(z0, z1, model['cellsAlongSlot'] + 1))
        metal.AddBox([-ax, y, end], [ax, outer, top], priority=10)
    # Lines a third of a slot's width either side of every broad wall's
    # faces, slots or none. The engine gives a field at a mesh line as the
    # mean of the cells on either side: on a wall, of the guide's field and
    # of the nothing beyond it. With a coarse cell beside the back wall the
    # port's voltage and current (mode matched across the guide) read low,
    # and the power radiated came out 1.10 - 1.15 times the power accepted;
    # with these lines, 1.03 (WR90 10 GHz 4 slots, coarse mesh).
    fine = min(s['width'] for s in slots) / 3
    for surface in sorted({hb, -hb, by, -by}):
        y_lines += [surface - fine, surface + fine]

    if probe:
        # The launcher: its inner conductor stands into the guide from the
        # front face on the centre line; a 50 ohm source fills the gap
        # between the face and the conductor, as the coaxial line does.
        zp, r = q(-probe['fromShort']), probe['diameter'] / 2
        gap = q(min(resolution / 2, probe['length'] / 4))
        tip = q(hb - probe['length'])
        wire = csx.AddMetal('launcher')
        wire.AddCylinder([0, q(hb - gap), zp], [0, tip, zp], r, priority=20)
        port = fdtd.AddLumpedPort(1, 50, [0, q(hb - gap), zp], [0, hb, zp], 'y', 1.0, priority=15)
        x_lines += [0.0, q(-r), q(r)]
        y_lines += [q(hb - gap), tip]
        z_lines += [zp, q(zp - r), q(zp + r)]
        # The tuning screws: rods on the centre line standing in from the
        # front face, where they are screwed in at all.
        # (A property with no primitive is an engine warning: none for
        # screws left flush.)
        standing = [screw for screw in model.get('screws', []) if screw['depth'] > 0]
        screws = csx.AddMetal('screws') if standing else None
        for screw in standing:
            zs, rs = q(-screw['fromShort']), screw['diameter'] / 2
            screws.AddCylinder([0, by, zs], [0, q(hb - screw['depth']), zs], rs, priority=20)
            x_lines += [q(-rs), q(rs)]
            y_lines += [q(hb - screw['depth'])]
            z_lines += [zs, q(zs - rs), q(zs + rs)]
    else:
        # The feed: TE10 into +z, towards the slots.
        port = fdtd.AddRectWaveGuidePort(0, [-ha, -hb, port_z], [ha, hb, q(port_z + 5 * resolution / 4)],
                                         'z', 2 * ha * UNIT, 2 * hb * UNIT, 'TE10', 1)

    x_lines += [-ax - margin - pml, ax + margin + pml]
    y_lines += [-by - margin - pml, by + margin + pml]
    z_lines += [t + margin + pml]
    cells = 1
    for axis, lines in (('x', x_lines), ('y', y_lines), ('z', z_lines)):
        cells *= len(smooth(grid, axis, lines, resolution))

    # The far field from a box around the slots, half the air out. With the
    # port feed its bottom face would cross the guide, whose fields are not
    # radiation: that face is left out; the closed guide of the probe feed
    # lies wholly inside.
    if probe:
        box_bottom, faces = q(end - t - margin / 2), [True] * 6
    else:
        box_bottom, faces = q(-lowest - slots[0]['length'] - margin / 2), [True, True, True, True, False, True]
    # Its fields are recorded at the design frequency alone, in the frequency
    # domain: the whole time series of a long run ran to gigabytes.
    nf2ff = NF2FF(csx, 'nf2ff', [-ax - margin / 2, -by - margin / 2, box_bottom],
                  [ax + margin / 2, by + margin / 2, q(t + margin / 2)], directions=faces, frequency=[f0])
    if folder is None:
        return fdtd, port, nf2ff, f0, fmin, fmax, cells, grid
    # CSXCAD writes the structure by its path: into a folder of this
    # program's own, then whole into the run's folder.
    scratch = tempfile.mkdtemp(prefix='quindra-')
    try:
        structure = os.path.join(scratch, 'model.xml')
        csx.Write2XML(structure)
        with open(structure, encoding='utf-8') as f:
            write_whole(os.path.join(folder, 'model.xml'), f.read())
        write_whole(os.path.join(folder, 'openems.xml'),
                    openems_xml(structure, model, (fmin + fmax) / 2, (fmax - fmin) / 2))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return fdtd, port, nf2ff, f0, fmin, fmax, cells, grid


def openems_xml(model_xml, model, f0, fc):
    """The whole simulation in openEMS's own XML input, for the openEMS
    program itself (and, where openEMS is built with MPI, for
    `mpirun openEMS openems.xml --engine=MPI`): the time-stepping, the
    Gaussian excitation and the boundaries the bindings set, around the
    structure of model.xml."""
    root = ElementTree.Element('openEMS')
    fdtd = ElementTree.SubElement(root, 'FDTD', NumberOfTimesteps=str(model['maxTimesteps']),
                                  endCriteria=repr(model['endCriteria']), f_max=repr(f0 + fc))
    ElementTree.SubElement(fdtd, 'Excitation', Type='0', f0=repr(f0), fc=repr(fc))
    ElementTree.SubElement(fdtd, 'BoundaryCond', **{side: 'PML_8' for side in
                                                    ('xmin', 'xmax', 'ymin', 'ymax', 'zmin', 'zmax')})
    root.append(ElementTree.parse(model_xml).getroot())
    return ElementTree.tostring(root, encoding='unicode') + '\n'



def db(v):
    return 20 * np.log10(np.maximum(np.abs(v), 1e-15))


# The share of a run's steps by which two runs of one model may stop apart.
# The engine weighs its energy against the end criterion only when it
# reports (every few seconds of the clock), so the same model stops a few
# hundred steps earlier or later from run to run (6776 to 7084 steps, WR90
# 10 GHz 16 slots): 5 % covers that.
STOP_SHARE = 0.05


def port_signal(sim, name):
    """A port's time signal as the engine wrote it: times (s) and values."""
    data = np.loadtxt(os.path.join(sim, name), comments='%', usecols=(0, 1), ndmin=2)
    return data[:, 0], data[:, 1]


def s11_stopped_early(port, sim, f0):
    """S11 at f0 in dB from the port's signals cut STOP_SHARE before their
    end: how far S11 moves when a run stops that much earlier."""
    t_u, u = port_signal(sim, port.U_filenames[0])
    t_i, i = port_signal(sim, port.I_filenames[0])
    keep_u, keep_i = t_u <= t_u[-1] * (1 - STOP_SHARE), t_i <= t_i[-1] * (1 - STOP_SHARE)
    uf = DFT_time2freq(t_u[keep_u], u[keep_u], [f0])[0]
    i_f = DFT_time2freq(t_i[keep_i], i[keep_i], [f0])[0]
    z = complex(np.atleast_1d(port.Z_ref)[0])
    inc = 0.5 * (uf + i_f * z)
    return float(db((uf - inc) / inc))


def results(model, sim, port, nf2ff, f0, fmin, fmax):
    freqs = np.linspace(fmin, fmax, 201)
    port.CalcPort(sim, freqs)
    s11 = port.uf_ref / port.uf_inc
    gamma = np.minimum(np.abs(s11), 0.999999)
    port.CalcPort(sim, np.array([f0]))
    p_inc, p_acc = float(port.P_inc[0]), float(port.P_acc[0])
    s11_f0 = float(db(port.uf_ref[0] / port.uf_inc[0]))
    s11_spread = abs(s11_stopped_early(port, sim, f0) - s11_f0)

    theta = np.arange(0.0, 181.0, 1.0)
    axis = nf2ff.CalcNF2FF(sim, f0, theta, [90.0], outfile='axis.h5')
    phi = np.arange(0.0, 361.0, 2.0)
    across = nf2ff.CalcNF2FF(sim, f0, [90.0], phi, outfile='transverse.h5')
    axis_e = axis.E_norm[0][:, 0]
    across_e = across.E_norm[0][0, :]
    d_max = float(axis.Dmax[0])
    p_rad = float(axis.Prad[0])
    return {
        'frequency': f0 / 1e9,
        'feed': model.get('feed', 'port'),
        'guideLength': model.get('guideLength', 0),
        'wall': model.get('wall', 0),
        'screwDepth': max([screw['depth'] for screw in model.get('screws', [])] or [0]),
        # S11 at the feed's own plane, its parts too: a curve with its phase,
        # for the Touchstone file beside s11.csv.
        's11': {'frequency': list(freqs / 1e9), 'db': list(db(s11)), 'vswr': list((1 + gamma) / (1 - gamma)),
                'real': [float(v) for v in np.real(s11)], 'imag': [float(v) for v in np.imag(s11)]},
        # In the program's angles: the axis plane from the face's normal
        # towards the top end, the transverse plane from the front face's normal.
        'axis': {'angle': list(90.0 - theta), 'level': list(db(axis_e / np.max(axis_e)))},
        'transverse': {'angle': list(phi - 90.0), 'level': list(db(across_e / np.max(across_e)))},
        'directivity': d_max,
        'radiatedPower': p_rad,
        'acceptedPower': p_acc,
        'incidentPower': p_inc,
        # How far S11 at f0 moves when the run stops STOP_SHARE earlier.
        's11StopSpread': s11_spread,
    }


def write_whole(path, text):
    """`text` as the whole file at `path`: written under a temporary name
    that no link may stand in for, synced, then renamed over `path` (a
    rename replaces a link, never follows it)."""
    part = path + '.part'
    if os.path.islink(part):
        os.unlink(part)
    fd = os.open(part, os.O_WRONLY | os.O_CREAT | os.O_TRUNC | os.O_NOFOLLOW | os.O_CLOEXEC, 0o644)
    try:
        with os.fdopen(fd, 'w', encoding='utf-8') as f:
            f.write(text)
            f.flush()
            os.fsync(f.fileno())
        os.replace(part, path)
    except BaseException as failed:
        try:
            os.unlink(part)
        except OSError:
            pass
        if isinstance(failed, OSError) and not failed.filename:
            raise OSError(failed.errno, failed.strerror, path) from failed
        raise


def size_of(model, cells, grid):
    """What a run of the model will take: its cells, its memory, and its
    time steps, estimated. The steps: openEMS's Gaussian pulse lasts
    9 / (pi fc), fc half the band, and a run goes on for about
    3 (0.75 + N / 16) times it with the TE10 port (N slots a face: the
    solver's runs of 4, 8 and 16 slots stopped at 0.92, 0.96 - 1.16 and 1.75
    times three pulses), 3 + N / 4 times that in the closed guide of the
    probe feed, which rings longer (4.0, 5.6 and 6.7 with 4, 8 and 16
    slots), over the time step of the Courant limit on the smallest cells
    (openEMS's own step is about as long)."""
    smallest = [min(np.diff(grid.GetLines(axis))) * UNIT for axis in 'xyz']
    step = 1 / (C0 * np.sqrt(sum(1 / d ** 2 for d in smallest)))
    fc = (model['fmax'] - model['fmin']) / 2 * 1e9
    front = sum(1 for slot in model['slots'] if slot['face'] == 'front')
    pulses = 3 * (0.75 + front / 16) * (3 + front / 4 if model.get('feed') == 'probe' else 1)
    steps = int(pulses * 9 / (np.pi * fc) / step)
    return {'cells': cells, 'memory': BYTES_BEFORE + BYTES_A_CELL * cells, 'available': available_memory(),
            'steps': steps}


def estimate_only(paths):
    """--estimate FILE...: the size of each model file's run, a line each,
    without writing anything."""
    for path in paths:
        with open(path, encoding='utf-8') as f:
            model = json.load(f)
        # The grid lives as long as the structure that holds it.
        built = build(model, None)
        tell({'estimate': size_of(model, built[6], built[7])})
    return 0


def run(argv):
    if argv[1] == '--estimate':
        return estimate_only(argv[2:])
    folder = os.path.abspath(argv[1])
    with open(os.path.join(folder, 'model.json'), encoding='utf-8') as f:
        model = json.load(f)
    fdtd, port, nf2ff, f0, fmin, fmax, cells, grid = build(model, folder)
    estimate = size_of(model, cells, grid)
    tell({'estimate': estimate})
    if '--no-run' in argv[2:]:
        return 0
    sim = os.path.join(folder, 'sim')
    # --results works out the results again from a finished run's fields.
    if '--results' not in argv[2:]:
        if estimate['available'] is not None and estimate['memory'] > estimate['available']:
            tell({'tooBig': estimate})
            return TOO_BIG_STATUS
        if not os.path.isdir(sim) or os.path.islink(sim):
            raise FileNotFoundError(2, 'the fields folder is missing', sim)
        fdtd.Run(sim, cleanup=False, numThreads=model['threads'], verbose=1)
    write_whole(os.path.join(folder, 'results.json'), json.dumps(results(model, sim, port, nf2ff, f0, fmin, fmax)))
    return 0


def main(argv):
    if len(argv) < 2:
        print('uso: quindra-openems.py CARTELLA [--no-run | --results]', file=sys.stderr)
        return 2
    try:
        return run(argv)
    except OSError as failed:
        # A full disk, no right to write, a file gone: one line, its path
        # and its reason, and nothing half-written (see write_whole).
        tell({'error': {'path': failed.filename or '', 'reason': failed.strerror or str(failed)}})
        return IO_ERROR_STATUS
    except MemoryError:
        tell({'tooBig': {'cells': None, 'memory': None, 'available': available_memory()}})
        return TOO_BIG_STATUS
    except Exception as failed:  # the bindings' own failures (HDF5 on a full disk among them)
        tell({'error': {'path': '', 'reason': '%s: %s' % (type(failed).__name__, failed)}})
        return IO_ERROR_STATUS


if __name__ == '__main__':
    sys.exit(main(sys.argv))
