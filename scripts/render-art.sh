#!/usr/bin/env bash
# Renders the pictures of resources/art/*.svg to the PNG files that the
# program compiles in (resources/*.png). Needs rsvg-convert (Debian's
# librsvg2-bin); run it after changing a drawing and commit both.
set -euo pipefail
cd "$(dirname "$0")/../resources"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }
rsvg-convert art/antenna.svg -o antenna.png
for size in 16 32 48; do
  rsvg-convert -w "$size" -h "$size" art/icon.svg -o "icon-$size.png"
done
rsvg-convert art/open.svg -o open.png
rsvg-convert art/save.svg -o save.png
rsvg-convert art/print.svg -o print.png
rsvg-convert art/slot.svg -o slot.png
