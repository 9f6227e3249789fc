#!/usr/bin/env bash
# Makes data/dallas9.wav, the sound played when the chart browser opens: a jet passing by (flanged noise
# swelling and fading) and a two-note chime. 1.5 s, mono, 22050 Hz, 16-bit PCM. Needs sox.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../data/dallas9.wav"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fmt=(-r 22050 -c 1 -b 16)

# -R seeds the noise generator with a fixed number, so the file comes out the same every time.
sox -R -n "${fmt[@]}" "$work/jet.wav" synth 1.5 pinknoise \
    band 1400 1800 flanger 0 4 -6 85 0.8 sine 25 lin fade q 0.55 1.5 0.75 norm -9
sox -R -n "${fmt[@]}" "$work/ding.wav" synth 0.6 sine 1318.5 sine 2637 remix 1-2 fade h 0.005 0.6 0.58 pad 0.70
sox -R -n "${fmt[@]}" "$work/dong.wav" synth 0.5 sine 1046.5 sine 2093 remix 1-2 fade h 0.005 0.5 0.48 pad 0.98
sox -R -m "$work/jet.wav" "$work/ding.wav" "$work/dong.wav" "${fmt[@]}" -e signed-integer "$work/mix.wav" \
    trim 0 1.5 norm -1
cp "$work/mix.wav" "$out"
echo "Wrote $(realpath "$out")"
