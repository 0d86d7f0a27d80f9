#!/usr/bin/env bash
# Writes resources/images/robot_typing.gif: a speech bubble whose three dots light up in turn.
# Run once (ImageMagick); the GIF is committed, so the build does not need this script.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/resources/images/robot_typing.gif
convert=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dim='#9cc3f5'
lit='#1f6feb'
for i in 0 1 2 3; do
  args=()
  for d in 0 1 2; do
    x=$((22 + d * 14))
    if [ "$d" -eq "$i" ]; then c=$lit; y=16; else c=$dim; y=18; fi
    args+=(-fill "$c" -draw "circle $x,$y $((x + 4)),$y")
  done
  "$convert" -size 72x36 xc:none \
    -fill '#ffffff' -stroke '#d0d7de' -strokewidth 1.5 -draw 'roundrectangle 6,4 66,30 12,12' \
    -stroke none "${args[@]}" "$tmp/f$i.png"
done
"$convert" -dispose background -delay 25 -loop 0 "$tmp"/f0.png "$tmp"/f1.png "$tmp"/f2.png "$tmp"/f3.png "$out"
echo "$out"
