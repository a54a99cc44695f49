#!/usr/bin/python3
# The Touchstone codec beside scikit-rf, the reference library for the
# format: files scikit-rf writes (each unit, each data format, 50 and 75
# ohm) are read by the codec with scikit-rf's own values (at 50 ohm), and a
# file the codec writes is read by scikit-rf with the codec's values.
# Skipped (77) without scikit-rf.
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

tool = sys.argv[1]
failures = 0


def check(condition, what):
    global failures
    if not condition:
        failures += 1
        print("FAILED:", what)


def codec_read(path):
    out = subprocess.run([tool, "read", path], capture_output=True, text=True, check=False)
    check(out.returncode == 0, f"{path}: {out.stdout.strip()} {out.stderr.strip()}")
    rows = [list(map(float, line.split())) for line in out.stdout.splitlines()]
    return np.array(rows)


with tempfile.TemporaryDirectory() as folder:
    f = np.linspace(9.5e9, 10.5e9, 41)
    # A resonant load: 60 ohm in series with a circuit resonant at 10 GHz, as
    # an antenna's match.
    z = 60 + 200j * (f / 10e9 - 10e9 / f)
    for z0 in (50, 75):
        s = ((z - z0) / (z + z0)).reshape(-1, 1, 1)
        network = skrf.Network(frequency=skrf.Frequency.from_f(f, unit="hz"), s=s, z0=z0, name="load")
        for unit in ("hz", "mhz", "ghz"):
            for form in ("ri", "ma", "db"):
                network.frequency.unit = unit
                name = f"load-{z0}-{unit}-{form}"
                network.write_touchstone(filename=name, dir=folder, form=form)
                path = os.path.join(folder, name + ".s1p")
                rows = codec_read(path)
                check(rows.shape == (41, 3), f"{name}: {rows.shape}")
                if rows.shape != (41, 3):
                    continue
                # scikit-rf's own reading of its file, taken to 50 ohm by
                # the textbook's z = z0 (1 + G) / (1 - G) (this scikit-rf's
                # renormalize() fails under Debian's numpy 1.24: np.complex).
                back = skrf.Network(path)
                check(np.all(back.z0 == z0), f"{name}: scikit-rf's reference impedance")
                g = back.s[:, 0, 0]
                zb = z0 * (1 + g) / (1 - g)
                expected = (zb - 50) / (zb + 50)
                check(np.allclose(rows[:, 0], back.f / 1e9, rtol=1e-12, atol=0), f"{name}: frequencies")
                got = rows[:, 1] + 1j * rows[:, 2]
                worst = np.max(np.abs(got - expected))
                check(worst < 1e-12, f"{name}: S11 off scikit-rf's by {worst}")
                # And the load's own values, to the digits the file keeps.
                meant = (z - 50) / (z + 50)
                check(np.max(np.abs(got - meant)) < 1e-6, f"{name}: S11 beside the load's")

    # Written by the codec, read by scikit-rf.
    points = np.column_stack([f / 1e9, (s50 := ((z - 50) / (z + 50))).real, s50.imag])
    path = os.path.join(folder, "written.s1p")
    out = subprocess.run([tool, "write", path], input="\n".join(" ".join(repr(v) for v in p) for p in points),
                         capture_output=True, text=True, check=False)
    check(out.returncode == 0, f"write: {out.stderr}")
    read = skrf.Network(path)
    check(np.allclose(read.f, f, rtol=1e-15, atol=0), "scikit-rf's frequencies of the codec's file")
    check(np.array_equal(read.s[:, 0, 0], s50), "scikit-rf's S11 of the codec's file, to the last digit")
    check(np.all(read.z0 == 50), "scikit-rf's reference impedance of the codec's file")

print("failures:", failures)
sys.exit(1 if failures else 0)
