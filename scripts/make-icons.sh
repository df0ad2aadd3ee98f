#!/usr/bin/env bash
# Renders the program's icon from res/icons/zentil.svg into the 16, 32 and
# 48 pixel PNGs next to it. Run it after changing the SVG; needs rsvg-convert
# (Debian package librsvg2-bin).
set -euo pipefail
dir=$(cd "$(dirname "$0")/../res/icons" && pwd)
for size in 16 32 48; do
  rsvg-convert --width "$size" --height "$size" --output "$dir/zentil-$size.png" "$dir/zentil.svg"
done
