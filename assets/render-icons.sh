#!/bin/sh
# Re-renders the program's icon bitmaps from assets/zorvandik.svg.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 16 32; do
  rsvg-convert -w "$size" -h "$size" zorvandik.svg -o "zorvandik-$size.png"
done
