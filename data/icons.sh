#!/usr/bin/env bash
# Makes the committed PNG icons and the Windows .ico from the SVG. Run it
# after changing the SVG (Debian: librsvg2-bin icoutils), and commit what
# it writes. Usage: bash data/icons.sh
set -euo pipefail
cd "$(dirname "$0")"
id=org.example.huszonegy
read -ra sizes <icons/sizes
for size in "${sizes[@]}"; do
  mkdir -p "icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$id.svg" -o "icons/${size}x${size}/$id.png"
done
# Explorer's sizes; the largest kept as PNG, as Windows Vista and later take it.
icotool -c -o "$id.ico" icons/16x16/$id.png icons/32x32/$id.png \
  icons/48x48/$id.png --raw=icons/256x256/$id.png
