#!/bin/sh
# Regenerates the pictures of the sample airport database: builds drawcharts
# (a small Qt program, not part of the main build), lets it paint every
# airport diagram and procedure chart of airports.json as PNG, and turns each
# into a 256-colour GIF in the database folder (Qt cannot write GIF).
#
# Usage: make-pictures.sh [database folder]   (default: data/aeroporti of the repo)
# Needs: cmake, a C++20 compiler, Qt 6 (Gui), ImageMagick's convert.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../data/aeroporti}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$here" -B "$work/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/build" -j "$(nproc)" >/dev/null
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work} QT_QPA_PLATFORM=offscreen "$work/build/drawcharts" "$here/airports.json" "$work/png" >/dev/null

cd "$work/png"
find . -name '*.png' | sort | while read -r png; do
    gif="$out/${png#./}"
    gif="${gif%.png}.gif"
    mkdir -p "$(dirname "$gif")"
    # No dithering: flat colours keep the line art sharp and the files small.
    convert "$png" -dither None -colors 256 "$gif"
    echo "$gif"
done
