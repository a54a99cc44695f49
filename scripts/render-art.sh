#!/usr/bin/env bash
# Renders the pictures of resources/art/*.svg to the PNG files that the
# program compiles in (resources/*.png), each also at twice its size
# (name@2x.png) for screens of two pixels to the point. Needs rsvg-convert (Debian's
# librsvg2-bin); run it after changing a drawing and commit both.
set -euo pipefail
cd "$(dirname "$0")/../resources"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }
for zoom in 1 2; do
  at=$([ "$zoom" = 2 ] && echo @2x || true)
  rsvg-convert -z "$zoom" art/antenna.svg -o "antenna$at.png"
  for size in 16 32 48; do
    rsvg-convert -w "$((size * zoom))" -h "$((size * zoom))" art/icon.svg -o "icon-$size$at.png"
  done
  for picture in open save print slot; do
    rsvg-convert -z "$zoom" "art/$picture.svg" -o "$picture$at.png"
  done
done
