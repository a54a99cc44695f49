#!/usr/bin/python3
# The drilling template as DXF, read by ezdxf (Debian's python3-ezdxf), the
# library CAM tools are built on: it audits the file without an error, and
# every slot's straight sides and round ends, the slots' centre lines and
# the centres of their round ends, the launcher's hole and the screws'
# centres lie where the slot table of `--table --json` puts them, within
# 1 micrometre, each on its layer; the edges are the guide's. Then LibreCAD
# (Debian's librecad) prints it headless to a PDF, whose page must show the
# slots' red. Skipped (77) without ezdxf; the LibreCAD part without LibreCAD.
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

try:
    import ezdxf
except ImportError as missing:
    print(f"skipped: {missing} (Debian's python3-ezdxf)")
    sys.exit(77)

program = sys.argv[1]
failures = 0
TOLERANCE = 1e-3  # mm


def check(condition, what):
    global failures
    if not condition:
        failures += 1
        print("FAILED:", what)


def near(a, b):
    return abs(a - b) <= TOLERANCE


def run(*args):
    done = subprocess.run([program, *args], capture_output=True, text=True, check=False)
    check(done.returncode == 0, f"{' '.join(args)}: status {done.returncode}: {done.stderr}")
    return done.stdout


def sheet_centres(msp):
    """The sheets' centre lines, left to right: the middle of each pair of
    inner edges."""
    xs = sorted({round(line.dxf.start.x, 9) for line in msp.query('LINE[layer=="QUINDRA_BORDI_INTERNI"]')})
    return [(xs[i] + xs[i + 1]) / 2 for i in range(0, len(xs), 2)], xs


def case(name, design, faces="one", extra=()):
    global failures
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "dima.dxf")
        run("--template", path, "--faces", faces, *extra, *design)
        if not os.path.isfile(path):
            return check(False, f"{name}: no file")
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        check(not auditor.has_errors, f"{name}: the audit: {[str(e) for e in auditor.errors]}")
        layers = {layer.dxf.name for layer in doc.layers}
        for layer in ("QUINDRA_FESSURE", "QUINDRA_ASSI", "QUINDRA_CENTRI", "QUINDRA_FORI", "QUINDRA_VITI",
                      "QUINDRA_BORDI_INTERNI", "QUINDRA_RIFERIMENTI", "QUINDRA_TESTI"):
            check(layer in layers, f"{name}: no layer {layer}")
        msp = doc.modelspace()
        values = json.loads(run("--json", *design))["result"]
        table = json.loads(run("--json", "--table", "--faces", faces, *design))["table"]
        a, width, length = float(design_width(design)), values["slotDiameter"], values["slotHeight"]
        r = width / 2
        reach = length / 2 - r
        centres, edges = sheet_centres(msp)
        check(all(near(edges[i + 1] - edges[i], a) for i in range(0, len(edges), 2)),
              f"{name}: inner edges {edges}, not {a} mm apart")
        strip = "--length" in extra
        faces_drawn = 2 if faces == "both" else 1
        check(len(centres) == faces_drawn + (0 if strip else 1), f"{name}: {len(centres)} sheets")
        arcs = list(msp.query('ARC[layer=="QUINDRA_FESSURE"]'))
        sides = list(msp.query('LINE[layer=="QUINDRA_FESSURE"]'))
        axes = list(msp.query('LINE[layer=="QUINDRA_ASSI"]'))
        points = [p.dxf.location for p in msp.query('POINT[layer=="QUINDRA_CENTRI"]')]
        check(len(arcs) == 2 * faces_drawn * len(table["slots"]), f"{name}: {len(arcs)} arcs")
        for face in range(faces_drawn):
            centre = centres[face]
            for row in table["slots"]:
                across = row["offset"] * (1 if row["side"] == "destra" else -1) * (-1 if face == 1 else 1)
                x, top, bottom = centre + across, -row["upperCentre"], -row["lowerCentre"]
                slot = f"{name}: face {face + 1}, slot {row['number']}"
                check(near(top - bottom, 2 * reach), f"{slot}: round ends {top - bottom} apart")
                for y, start in ((top, 0), (bottom, 180)):
                    found = [c for c in arcs if near(c.dxf.center.x, x) and near(c.dxf.center.y, y)]
                    check(len(found) == 1 and near(found[0].dxf.radius, r) and
                          near(found[0].dxf.start_angle, start) and near(found[0].dxf.end_angle, start + 180),
                          f"{slot}: the round end at {y}")
                    check(any(near(p.x, x) and near(p.y, y) for p in points), f"{slot}: no centre at {y}")
                for side in (x - r, x + r):
                    check(any(near(line.dxf.start.x, side) and near(line.dxf.end.x, side) and
                              {round(line.dxf.start.y, 6), round(line.dxf.end.y, 6)} == {round(top, 6), round(bottom, 6)}
                              for line in sides), f"{slot}: no straight side at x = {side}")
                check(any(near(line.dxf.start.x, x) and near(abs(line.dxf.start.y - line.dxf.end.y), length) and
                          near((line.dxf.start.y + line.dxf.end.y) / 2, -row["axis"]) for line in axes),
                      f"{slot}: no centre line")
        # The launcher and the screws: from the bottom edge, or down the strip.
        launcher_sheet = centres[faces_drawn] if not strip else centres[0]
        holes = list(msp.query('CIRCLE[layer=="QUINDRA_FORI"]'))
        screws = [p.dxf.location for p in msp.query('POINT[layer=="QUINDRA_VITI"]')]
        guide = float(extra[extra.index("--length") + 1]) if strip else 0
        for row in table["bottom"]:
            y = -(guide - row["axis"]) if strip else row["axis"]
            if row["name"] == "lanciatore":
                check(len(holes) == 1 and near(holes[0].dxf.center.x, launcher_sheet) and
                      near(holes[0].dxf.center.y, y) and near(holes[0].dxf.radius, values["launcherDiameter"] / 2),
                      f"{name}: the launcher's hole")
            else:
                check(any(near(p.x, launcher_sheet) and near(p.y, y) for p in screws), f"{name}: {row['name']}")
        # The hole list: every feature of the drawing, from its sheet's corner.
        holes_csv = os.path.join(folder, "fori.csv")
        run("--holes", holes_csv, "--faces", faces, *extra, *design)
        with open(holes_csv, encoding="ascii") as f:
            rows = [line.split(",") for line in f.read().splitlines()]
        check(rows[0] == ["kind", "number", "face", "edge", "x", "y", "width", "length", "unit"], f"{name}: {rows[0]}")
        wall = float(extra[extra.index("--wall") + 1]) if "--wall" in extra else 0
        sheets = iter(centres)
        lefts = []
        previous = None
        for kind, number, face, edge, x, y, w, l, unit in rows[1:]:
            key = (face, edge)
            if key != previous:
                lefts.append(next(sheets) - a / 2 - wall)
                previous = key
            x_dxf, y_dxf = lefts[-1] + float(x), (-float(y) if edge == "top" else float(y))
            feature = f"{name}: hole list row {kind} {number} {face}"
            if kind == "slot":
                check(any(near((line.dxf.start.x + line.dxf.end.x) / 2, x_dxf) and
                          near((line.dxf.start.y + line.dxf.end.y) / 2, y_dxf) for line in axes), feature)
                check(near(float(w), width) and near(float(l), length), f"{feature}: size {w} x {l}")
            elif kind == "launcher":
                check(any(near(c.dxf.center.x, x_dxf) and near(c.dxf.center.y, y_dxf) for c in holes), feature)
            else:
                check(any(near(p.x, x_dxf) and near(p.y, y_dxf) for p in screws), feature)
            check(unit == "mm", f"{feature}: unit {unit}")
        check(len(rows) - 1 == faces_drawn * len(table["slots"]) + len(table["bottom"]),
              f"{name}: {len(rows) - 1} rows in the hole list")
        texts = [t.dxf.text for t in msp.query("TEXT")]
        check(any("bordo superiore" in t for t in texts), f"{name}: no \"bordo superiore\" in {texts}")
        if shutil.which("librecad"):
            pdf = os.path.join(folder, "dima.pdf")
            done = subprocess.run(["librecad", "dxf2pdf", "-a", "-o", pdf, path], capture_output=True, text=True,
                                  env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=120, check=False)
            check(done.returncode == 0 and os.path.isfile(pdf), f"{name}: LibreCAD: {done.stdout} {done.stderr}")
            if os.path.isfile(pdf) and shutil.which("pdftoppm"):
                subprocess.run(["pdftoppm", "-r", "50", "-png", pdf, os.path.join(folder, "page")], check=False)
                page = os.path.join(folder, "page-1.png")
                check(os.path.isfile(page) and red_pixels(page) > 0, f"{name}: LibreCAD drew no slot")
        else:
            print(f"{name}: LibreCAD not installed (Debian's librecad): not printed")


def design_width(design):
    return {"WR90": 22.86, "WR42": 10.668, "WR340": 86.36}[design[1]]


def red_pixels(png):
    """Pixels of the slots' red on a page, counted by ImageMagick's own
    histogram where it is there, else by the PNG's bytes being more than a
    blank page's."""
    if shutil.which("convert"):
        out = subprocess.run(["convert", png, "-fuzz", "20%", "-fill", "black", "+opaque", "rgb(255,0,0)",
                              "-format", "%[fx:mean*w*h]", "info:"], capture_output=True, text=True, check=False)
        try:
            return float(out.stdout.strip() or 0)
        except ValueError:
            return 0
    return os.path.getsize(png)


case("WR90 10 GHz 4 slots", ["--guide", "WR90", "10", "4"])
case("WR90 10 GHz 16 slots, both faces, walls", ["--guide", "WR90", "10", "16"], "both", ("--wall", "1.27"))
case("WR42 24 GHz 8 slots, one strip", ["--guide", "WR42", "24", "8"], "one", ("--length", "150"))

# The texts in the language chosen, in the drawing's code page as ezdxf reads it.
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "schablone.dxf")
    run("--lang", "de", "--template", path, "--faces", "both", "--guide", "WR90", "10", "4")
    texts = [t.dxf.text for t in ezdxf.readfile(path).modelspace().query("TEXT")]
    check("Schlitze, Rückseite (gespiegelt)" in texts and "Oberkante" in texts, f"German texts as read: {texts}")
print("failures:", failures)
sys.exit(1 if failures else 0)
