#!/usr/bin/python3
# quindra-calc's G-code run through LinuxCNC's own interpreter (rs274, from
# Debian's linuxcnc-uspace), which prints the canonical moves a machine
# would make: no error; every cutting move inside a slot by the cutter's
# radius or on a hole's centre, never deeper than asked; every slot milled
# to the depth, the launcher drilled to it, the screws' centres spotted, all
# where the hole list puts them; no move that goes nowhere; and only words
# GRBL takes. Skipped (77)
# without the interpreter.
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

if not shutil.which("rs274"):
    print("skipped: rs274, LinuxCNC's interpreter, is not installed (Debian's linuxcnc-uspace)")
    sys.exit(77)

program = sys.argv[1]
failures = 0
EPS = 2e-3  # mm: the program's numbers are to 0.001 mm
GRBL_WORDS = {"G0", "G1", "G3", "G17", "G21", "G90", "G94", "M0", "M2", "M3", "M5", "M8", "M9"}


def check(condition, what):
    global failures
    if not condition:
        failures += 1
        print("FAILED:", what)


def canonical_moves(ngc):
    """The interpreter's moves: (kind, x, y, z, centre) from its canonical
    calls, or None with its complaint."""
    done = subprocess.run(["rs274", "-g", ngc], capture_output=True, text=True, timeout=120, check=False)
    said = done.stdout + done.stderr
    if done.returncode != 0 or re.search(r"error|unknown|Unable", said, re.I):
        return None, said[-2000:]
    moves = []
    for line in said.splitlines():
        m = re.search(r"(STRAIGHT_TRAVERSE|STRAIGHT_FEED|ARC_FEED)\(([^)]*)\)", line)
        if not m:
            continue
        v = [float(x) for x in m.group(2).split(",")]
        if m.group(1) == "ARC_FEED":
            moves.append(("arc", v[0], v[1], v[5], (v[2], v[3])))
        else:
            moves.append(("feed" if m.group(1) == "STRAIGHT_FEED" else "rapid", v[0], v[1], v[2], None))
    return moves, said


def segment_distance(px, py, x, y1, y2):
    """From (px, py) to the segment x, y1..y2."""
    low, high = min(y1, y2), max(y1, y2)
    return math.hypot(px - x, py - min(max(py, low), high))


def case(name, args, depth, cutter=None):
    with tempfile.TemporaryDirectory() as folder:
        ngc = os.path.join(folder, "dima.ngc")
        holes = os.path.join(folder, "fori.csv")
        done = subprocess.run([program, "--gcode", ngc, *args], capture_output=True, text=True, check=False)
        check(done.returncode == 0, f"{name}: status {done.returncode}: {done.stderr}")
        design_args = [a for a in args if a not in ("--cutter", "--depth", "--feed-rate", "--rpm")]
        # The hole list of the same strip, without the G-code's own options.
        kept, skip = [], False
        for a in args:
            if skip:
                skip = False
                continue
            if a in ("--cutter", "--depth", "--feed-rate", "--rpm"):
                skip = True
                continue
            kept.append(a)
        subprocess.run([program, "--holes", holes, *kept], check=True)
        with open(holes, encoding="ascii") as f:
            rows = [r.split(",") for r in f.read().splitlines()[1:]]
        rows = [r for r in rows if r[2] == "front"]
        with open(ngc, encoding="ascii") as f:
            text = f.read()
        # GRBL's words only, no line numbers, comments closed on their line.
        for line in text.splitlines():
            bare = re.sub(r"\([^()]*\)", "", line).strip()
            check("(" not in bare and ")" not in bare, f"{name}: a comment left open: {line}")
            for word in re.findall(r"([A-Z])([-+]?[0-9.]+)", bare):
                letter, value = word
                if letter in "GM":
                    check(f"{letter}{int(float(value))}" in GRBL_WORDS, f"{name}: {letter}{value} in {line}")
                else:
                    check(letter in "FSXYZIJ", f"{name}: the word {letter} in {line}")
        moves, said = canonical_moves(ngc)
        if moves is None:
            return check(False, f"{name}: the interpreter: {said}")
        slots = [r for r in rows if r[0] == "slot"]
        width, length = float(slots[0][6]), float(slots[0][7])
        cutter = cutter if cutter is not None else width
        room = (width - cutter) / 2
        reach = length / 2 - width / 2
        wall = 0
        left = 0  # the hole list's x is from the same corner
        deepest = {}
        at = None
        for kind, x, y, z, centre in moves:
            # A move that goes nowhere is a line the machine spends time on.
            check(kind == "arc" or (x, y, z) != at, f"{name}: a move of no length to ({x}, {y}, {z})")
            at = (x, y, z)
            check(z >= -depth - EPS, f"{name}: a move to z = {z}, deeper than {depth}")
            if z >= -EPS or kind == "rapid":
                continue
            inside = None
            for r in rows:
                hx, hy = float(r[4]), -float(r[5])
                if r[0] == "slot":
                    ok = segment_distance(x, y, hx, hy - reach, hy + reach) <= room + EPS
                    if ok and centre is not None:
                        ok = segment_distance(centre[0], centre[1], hx, hy - reach, hy + reach) <= EPS
                else:
                    ok = math.hypot(x - hx, y - hy) <= EPS
                if ok:
                    inside = (r[0], r[1])
                    break
            check(inside is not None, f"{name}: a cut at ({x}, {y}, {z}) outside every slot and hole")
            if inside:
                deepest[inside] = min(deepest.get(inside, 0), z)
        for r in rows:
            want = -0.2 if r[0] == "screw" else -depth
            got = deepest.get((r[0], r[1]))
            check(got is not None and abs(got - want) <= EPS, f"{name}: {r[0]} {r[1]} cut to {got}, not {want}")


case("WR90 10 GHz 16 slots, a cutter as wide as the slots", ["--length", "420", "--wall", "1.27", "--guide", "WR90",
                                                             "10", "16"], 1.27)
case("WR42 24 GHz 8 slots, a narrower cutter", ["--length", "150", "--depth", "1", "--cutter", "0.1", "--guide",
                                                 "WR42", "24", "8"], 1.0, 0.1)
case("WR340 2.45 GHz 8 slots, both faces, the front one", ["--length", "1200", "--wall", "2", "--cutter", "2",
                                                           "--faces", "both", "--guide", "WR340", "2.45", "8"], 2.0, 2)

# A cutter wider than the slots is refused, with the one that fits.
with tempfile.TemporaryDirectory() as folder:
    ngc = os.path.join(folder, "dima.ngc")
    done = subprocess.run([program, "--gcode", ngc, "--length", "420", "--wall", "1", "--cutter", "1", "--guide",
                           "WR90", "10", "16"], capture_output=True, text=True, check=False)
    check(done.returncode == 1 and "0.6 mm" in done.stderr and not os.path.exists(ngc),
          f"a cutter too wide: status {done.returncode}, {done.stderr}")
print("failures:", failures)
sys.exit(1 if failures else 0)
