#!/usr/bin/env bash
# Takes docs/main-window.png: the main window under Xvfb after the first
# worked example (WR90, 10 GHz, 16 slots), with Italian regional settings.
# Builds first; needs xvfb and imagemagick (installed by scripts/install-deps.sh).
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

# A configuration of its own, Italian settings.
DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 \
  build/default/tests/ui/main/demo_driver >"$work/out" 2>/dev/null &
driver=$!
for _ in $(seq 100); do
  grep -q ready "$work/out" 2>/dev/null && break
  sleep 0.1
done
grep -q ready "$work/out" || { echo "the window did not come up" >&2; exit 1; }

mkdir -p docs
DISPLAY=$display import -window root "$work/root.png"
# The window stands at the top-left corner; keep it and drop the empty screen.
convert "$work/root.png" -trim +repage docs/main-window.png
echo "docs/main-window.png: $(identify -format '%w x %h' docs/main-window.png)"
