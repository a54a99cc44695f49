#!/usr/bin/python3
# quindra-calc's Touchstone as scikit-rf, the reference library for the
# format, reads and writes it:
# - the model's curve of --match --touchstone, read by scikit-rf, is the
#   curve --match --json gives (|S11| at each frequency);
# - a 75 ohm two-port that scikit-rf writes, taken to 50 ohm by --measured
#   --touchstone, is S11 as scikit-rf renormalises it;
# - the measured column of --match --measured is scikit-rf's own linear
#   interpolation of the measurement at the curve's frequencies.
# Skipped (77) without scikit-rf.
import json
import os
import subprocess
import sys
import tempfile

try:
    import numpy as np
    import skrf
except ImportError as missing:
    print(f"skipped: {missing} (Debian's python3-scikit-rf)")
    sys.exit(77)

program = sys.argv[1]
failures = 0
DESIGN = ["--guide", "WR90", "10", "16"]


def check(condition, what):
    global failures
    if not condition:
        failures += 1
        print("FAILED:", what)


def run(*args):
    done = subprocess.run([program, *args], capture_output=True, text=True, check=False)
    check(done.returncode == 0, f"{' '.join(args)}: status {done.returncode}: {done.stderr}")
    return done.stdout


def renormalised(s, z0):
    """S11 of reference z0 referred to 50 ohm (Pozar, the change of a port's
    reference impedance): z = z0 (1 + s) / (1 - s), (z - 50) / (z + 50)."""
    z = z0 * (1 + s) / (1 - s)
    return (z - 50) / (z + 50)


with tempfile.TemporaryDirectory() as folder:
    # The model's curve.
    model = os.path.join(folder, "model.s1p")
    curve = ["--match", "9.5", "10.5", "0.01", "--at", "connector"]
    check(run(*curve, "--touchstone", model, *DESIGN) == "", "--touchstone printed something")
    points = json.loads(run(*curve, "--json", *DESIGN))["points"]
    network = skrf.Network(model)
    check(len(network.f) == len(points), f"{len(network.f)} points in the file, {len(points)} in the curve")
    worst_f = max(abs(f / 1e9 - p[0]) for f, p in zip(network.f, points))
    worst_s = max(abs(abs(s) - p[1]) for s, p in zip(network.s[:, 0, 0], points))
    check(worst_f < 1e-12 and worst_s < 1e-13, f"the curve as read: frequencies off by {worst_f}, |S11| by {worst_s}")

    # A 75 ohm two-port, MA, kHz: S11 at 50 ohm.
    f = np.linspace(9.6e9, 10.4e9, 81)
    z = 60 + 200j * (f / 10e9 - 10e9 / f)
    s11 = (z - 75) / (z + 75)
    s = np.zeros((len(f), 2, 2), dtype=complex)
    s[:, 0, 0] = s11
    s[:, 1, 1] = s11
    s[:, 0, 1] = s[:, 1, 0] = 0.5
    vna = skrf.Network(frequency=skrf.Frequency.from_f(f, unit="hz"), s=s, z0=75, name="vna")
    vna.frequency.unit = "khz"
    vna.write_touchstone(filename="vna", dir=folder, form="ma")
    written = os.path.join(folder, "at50.s1p")
    check(run("--measured", os.path.join(folder, "vna.s2p"), "--touchstone", written, *DESIGN) == "",
          "--measured --touchstone printed something")
    at50 = skrf.Network(written)
    check(np.allclose(at50.z0, 50), f"written with z0 {at50.z0[0]}")
    worst = np.max(np.abs(at50.s[:, 0, 0] - renormalised(s11, 75)))
    check(worst < 1e-12 and len(at50.f) == len(f), f"S11 at 50 ohm off by {worst}")

    # The measured column: scikit-rf's linear interpolation.
    measured = os.path.join(folder, "measured.s1p")
    one = skrf.Network(frequency=skrf.Frequency.from_f(f, unit="hz"), s=renormalised(s11, 75).reshape(-1, 1, 1),
                       z0=50, name="measured")
    one.write_touchstone(filename="measured", dir=folder, form="ri")
    rows = json.loads(run("--match", "9.5", "10.5", "0.013", "--at", "connector", "--measured", measured, "--json",
                          *DESIGN))["points"]
    inside = [r for r in rows if 9.6 <= r[0] <= 10.4]
    outside = [r for r in rows if not 9.6 <= r[0] <= 10.4]
    check(all(r[4] is None for r in outside) and outside, "a frequency outside the measurement has a value")
    reference = one.interpolate(skrf.Frequency.from_f([r[0] * 1e9 for r in inside], unit="hz"), kind="linear")
    worst = max(abs(r[4] - abs(s)) for r, s in zip(inside, reference.s[:, 0, 0]))
    check(worst < 1e-12, f"the measured column against scikit-rf's interpolation: off by {worst}")

print("failures:", failures)
sys.exit(1 if failures else 0)
