#!/usr/bin/python3
# The path LinuxCNC's own interpreter (rs274, Debian's linuxcnc-uspace) makes
# of the G-code for one slot, drawn over the slot's outline from the hole
# list: its lower round end seen from above, close, and the depth along the
# way. Usage:
#   scripts/slot-path.py QUINDRA-CALC OUT.png SLOT ARGS...
# where ARGS are quindra-calc's design and strip options (--guide, --length,
# --wall or --depth, --cutter).
import math
import os
import re
import subprocess
import sys
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

program, out, slot, args = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
with tempfile.TemporaryDirectory() as folder:
    ngc = os.path.join(folder, "dima.ngc")
    holes = os.path.join(folder, "fori.csv")
    subprocess.run([program, "--gcode", ngc, *args], check=True)
    design = []
    skip = False
    for a in args:
        if skip:
            skip = False
        elif a in ("--cutter", "--depth", "--feed-rate", "--rpm"):
            skip = True
        else:
            design.append(a)
    subprocess.run([program, "--holes", holes, *design], check=True)
    with open(holes, encoding="ascii") as f:
        row = next(r for r in (line.split(",") for line in f.read().splitlines()[1:])
                   if r[0] == "slot" and r[1] == slot and r[2] == "front")
    with open(ngc, encoding="ascii") as f:
        title = f.readline().strip("()\n")
        cutter = float(re.search(r"cutter ([0-9.]+) mm", f.read()).group(1))
    said = subprocess.run(["rs274", "-g", ngc], capture_output=True, text=True, check=True).stdout

hx, hy, width, length = float(row[4]), -float(row[5]), float(row[6]), float(row[7])
reach = length / 2 - width / 2

# The interpreter's moves, from the slot's first plunge to the lift after it.
path = []
at = None
inside = False
for line in said.splitlines():
    m = re.search(r"(STRAIGHT_TRAVERSE|STRAIGHT_FEED|ARC_FEED)\(([^)]*)\)", line)
    if not m:
        continue
    v = [float(x) for x in m.group(2).split(",")]
    if m.group(1) == "ARC_FEED":
        end, centre, z = (v[0], v[1]), (v[2], v[3]), v[5]
        a0 = math.atan2(at[1] - centre[1], at[0] - centre[0])
        a1 = math.atan2(end[1] - centre[1], end[0] - centre[0])
        while a1 <= a0:
            a1 += 2 * math.pi
        r = math.hypot(at[0] - centre[0], at[1] - centre[1])
        points = [(centre[0] + r * math.cos(a0 + (a1 - a0) * k / 24), centre[1] + r * math.sin(a0 + (a1 - a0) * k / 24),
                   z) for k in range(1, 25)]
    else:
        points = [(v[0], v[1], v[2])]
    for p in points:
        near = abs(p[0] - hx) <= width and hy - length / 2 - width <= p[1] <= hy + length / 2 + width
        if near and p[2] < 0:
            inside = True
        if inside:
            path.append(p)
        if inside and p[2] > 0:
            inside = False
        at = p[:2]

figure, (top, side) = plt.subplots(1, 2, figsize=(8, 6), gridspec_kw={"width_ratios": [1, 1.4]})
# The slot's outline: two straight sides and two round ends.
outline_x, outline_y = [], []
for k in range(0, 181):
    a = math.radians(k)
    outline_x.append(hx + width / 2 * math.cos(a))
    outline_y.append(hy + reach + width / 2 * math.sin(a))
for k in range(180, 361):
    a = math.radians(k)
    outline_x.append(hx + width / 2 * math.cos(a))
    outline_y.append(hy - reach + width / 2 * math.sin(a))
outline_x.append(outline_x[0])
outline_y.append(outline_y[0])
top.plot(outline_x, outline_y, color="black", linewidth=1, label="slot (hole list)")
cut = [p for p in path if p[2] < 0]
top.plot([p[0] for p in cut], [p[1] for p in cut], color="tab:red", linewidth=1, label="cutter's centre")
# The cutter on the outer racetrack's lower arc, where it touches the slot's end.
touching = min(cut, key=lambda p: p[1])
top.add_patch(plt.Circle((touching[0], touching[1]), cutter / 2, fill=False, color="tab:blue", linewidth=0.8,
                         label=f"cutter {cutter:g} mm"))
top.set_aspect("equal")
top.set_xlim(hx - 1.5 * width, hx + 1.5 * width)
top.set_ylim(hy - reach - 1.5 * width, hy - reach + 2.5 * width)
top.set_xlabel("X, mm")
top.set_ylabel("Y, mm")
top.legend(loc="upper center", bbox_to_anchor=(0.5, -0.14), fontsize=8)
top.set_title(f"slot {slot}'s lower end, from above", fontsize=9)
travelled = [0.0]
for a, b in zip(path, path[1:]):
    travelled.append(travelled[-1] + math.dist(a, b))
side.plot(travelled, [p[2] for p in path], color="tab:red", linewidth=1)
side.set_xlabel("path, mm")
side.set_ylabel("Z, mm")
side.set_title("depth along the path (passes, then the lift)", fontsize=9)
side.grid(True, linewidth=0.3)
figure.suptitle("LinuxCNC's interpreter: " + title, fontsize=10)
figure.tight_layout()
figure.savefig(out, dpi=90)
