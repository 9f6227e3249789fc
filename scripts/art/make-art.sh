#!/usr/bin/env bash
# Draws the program's window art: builds the drawing tool, runs it, converts the sample chart to GIF.
# Needs Qt 6 development files and ImageMagick's convert.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j8 >/dev/null

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$build" "$build/drawart" \
    "$root/src/airports/pictures" "$root/src/charts/pictures" "$build"

# Line art in few colours: a small palette keeps the GIF small and its lines crisp.
convert "$build/sample_chart.png" -dither None -colors 32 "$root/src/airports/pictures/sample_chart.gif"

echo "Pictures written to src/airports/pictures and src/charts/pictures"
