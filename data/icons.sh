#!/usr/bin/env bash
# Makes the committed PNG icons and the Windows .ico from the SVG. Run it
# after changing the SVG (Debian: librsvg2-bin icoutils), and commit what
# it writes. The page's icons are cut to 64 colours, a quarter of their
# size (pngquant optipng). Usage: bash data/icons.sh
set -euo pipefail
cd "$(dirname "$0")"
id=org.example.huszonegy
read -ra sizes <icons/sizes
for size in "${sizes[@]}"; do
  mkdir -p "icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$id.svg" -o "icons/${size}x${size}/$id.png"
done
# The page's: a phone's home screen and splash (192 and 512), and the
# maskable one, whose shape the phone cuts: the cards within the middle
# 80 %, on the page's green to the edges.
mkdir -p icons/web
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$id.svg" -o "icons/web/huszonegy-$size.png"
done
{ echo '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
  echo '<rect width="256" height="256" fill="#1b5e20"/>'
  echo '<g transform="translate(25.6 25.6) scale(0.8)">'
  sed -e '/<?xml/d' -e '/<svg /d' -e '/<\/svg>/d' "$id.svg"
  echo '</g></svg>'; } | rsvg-convert -w 512 -h 512 -o icons/web/huszonegy-maskable-512.png
for png in icons/web/*.png; do
  pngquant --speed 1 --strip --force --output "$png" 64 "$png"
  optipng -quiet -o7 -strip all "$png"
done
# Explorer's sizes; the largest kept as PNG, as Windows Vista and later take it.
icotool -c -o "$id.ico" icons/16x16/$id.png icons/32x32/$id.png \
  icons/48x48/$id.png --raw=icons/256x256/$id.png
