#!/usr/bin/env bash
# Takes the pictures of docs/ under Xvfb, with Italian regional settings:
# main-window.png, the main window after the first worked example (WR90,
# 10 GHz, 16 slots), main-window-warning.png, the same at 15 GHz, where the
# band check warns, main-window-en.png and main-window-de.png, the first in
# English and in German, and file-manager.png, working-folder.png and
# file-viewer.png, the folder windows opened on a small working folder, and
# about.png, the about window, and drilling-template.png, the template of the
# first worked example, drilling-template-stale.png, the same once another
# frequency is typed, and plots.png, its diagrams, and simulation-port.png
# and simulation-probe.png, the diagrams with a field solver's runs, and
# measurement.png, a measurement of WR90 10 GHz 4 slots laid beside the
# model and the solver's run of the design; and in
# languages/, every other window in English and in German (WINDOW-en.png,
# WINDOW-de.png); and drilling-template-table.png, the table page of the
# first worked example's PDF; dxf-librecad.png, the DXF of WR90 10 GHz 4
# slots as LibreCAD prints it, and gcode-slot-path.png, its G-code's path
# for slot 1 as LinuxCNC's interpreter makes it.
# Builds first; needs xvfb and imagemagick, librecad and linuxcnc-uspace
# (installed by scripts/install-deps.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
cmake --build --preset default --target demo_driver >/dev/null

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$driver" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
driver=
trap cleanup EXIT
sleep 1

# A configuration of its own with a small working folder, Italian settings.
mkdir -p "$work/config" "$work/Lavori/Antenne 10 GHz" "$work/Lavori/Banda K"
build/default/cli/quindra-calc --save "$work/Lavori/wr90-16.dat" --guide WR90 10 16
build/default/cli/quindra-calc --save "$work/Lavori/wr42-8.dat" --guide WR42 24 8
build/default/cli/quindra-calc --save "$work/Lavori/wr650-2.dat" --guide WR650 1.7 2
XDG_CONFIG_HOME=$work/config build/default/ui/main/demo_driver --store-working-folder "$work/Lavori"

shoot() {  # shoot WINDOW PICTURE [FREQUENCY [VARIABLE=VALUE ...]]
  local window=$1 picture=$2 frequency=${3:-10}
  shift 2
  [ $# -gt 0 ] && shift
  env "$@" DISPLAY=$display QUINDRA_DEMO_FREQUENCY=$frequency XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 \
    build/default/ui/main/demo_driver "$window" >"$work/out" 2>/dev/null &
  driver=$!
  for _ in $(seq 100); do
    grep -q ready "$work/out" 2>/dev/null && break
    sleep 0.1
  done
  grep -q ready "$work/out" || { echo "the window did not come up" >&2; exit 1; }
  DISPLAY=$display import -window root "$work/root.png"
  kill "$driver"; wait "$driver" 2>/dev/null || true
  driver=
  # Keep the window, drop the rest of the screen.
  mkdir -p "$(dirname "docs/$picture")"
  convert "$work/root.png" -crop "$(awk '/^ready/ {print $2}' "$work/out")" +repage "docs/$picture"
  echo "docs/$picture: $(identify -format '%w x %h' "docs/$picture")"
}

mkdir -p docs
shoot main main-window.png
shoot main main-window-warning.png 15
# The main window in English and in German ("Lingua / Language").
shoot main main-window-en.png 10 QUINDRA_DEMO_LANG=en
shoot main main-window-de.png 10 QUINDRA_DEMO_LANG=de
shoot Form2 file-manager.png
shoot Form3 working-folder.png
shoot Form4 file-viewer.png
shoot Form5 about.png
shoot DimaDiForatura drilling-template.png
# The template once the frequency has been changed after the run.
shoot DimaDiForatura drilling-template-stale.png 10 QUINDRA_DEMO_STALE=1
shoot Diagrammi plots.png
# The diagrams beside the field solver's runs of the same design (recorded
# runs, read with "Carica simulazione"): the TE10 port, the coaxial launcher.
runs=$top/tests/ui/plots/fixtures
shoot Diagrammi simulation-port.png 10 QUINDRA_DEMO_RUN="$runs/wr90-16-normal"
shoot Diagrammi simulation-probe.png 10 QUINDRA_DEMO_RUN="$runs/wr90-16-probe"
shoot Diagrammi measurement.png 10 QUINDRA_DEMO_SLOTS=1 QUINDRA_DEMO_RUN="$runs/wr90-4-probe-coarse" \
  QUINDRA_DEMO_MEASURED="$top/tests/models/fixtures/wr90-4-probe-coarse-slots-short.s1p"
# Every other window in English and in German.
for lang in en de; do
  shoot DimaDiForatura "languages/drilling-template-$lang.png" 10 QUINDRA_DEMO_LANG=$lang
  shoot Diagrammi "languages/plots-$lang.png" 10 QUINDRA_DEMO_LANG=$lang QUINDRA_DEMO_RUN="$runs/wr90-16-normal"
  for window in Form2:file-manager Form3:working-folder Form4:file-viewer Form5:about; do
    shoot "${window%%:*}" "languages/${window#*:}-$lang.png" 10 QUINDRA_DEMO_LANG=$lang
  done
done
# The table page of the first worked example's template (its last page).
build/default/cli/quindra-calc --guide WR90 10 16 --template "$work/wr90.pdf" >/dev/null
pages=$(pdfinfo "$work/wr90.pdf" | awk '/^Pages:/ {print $2}')
pdftoppm -r 70 -f "$pages" -l "$pages" -png -singlefile "$work/wr90.pdf" docs/drilling-template-table
echo "docs/drilling-template-table.png: $(identify -format '%w x %h' docs/drilling-template-table.png)"
# The DXF as LibreCAD prints it, and the interpreter's path of one slot.
strip=(--guide WR90 10 4 --length 190 --wall 1)
build/default/cli/quindra-calc "${strip[@]}" --template "$work/wr90-4.dxf"
QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a -o "$work/wr90-4.pdf" "$work/wr90-4.dxf" >/dev/null 2>&1
pdftoppm -r 110 -png -singlefile "$work/wr90-4.pdf" "$work/dxf"
convert "$work/dxf.png" -trim -bordercolor white -border 12 docs/dxf-librecad.png
echo "docs/dxf-librecad.png: $(identify -format '%w x %h' docs/dxf-librecad.png)"
/usr/bin/python3 scripts/slot-path.py build/default/cli/quindra-calc docs/gcode-slot-path.png 1 "${strip[@]}" --cutter 0.4
echo "docs/gcode-slot-path.png: $(identify -format '%w x %h' docs/gcode-slot-path.png)"
