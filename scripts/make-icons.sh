#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's PNG icons from its SVG (needs rsvg-convert, Debian librsvg2-bin).
# The PNGs are committed, so the build needs no drawing tool; run this after changing
# the SVG.
set -euo pipefail
cd "$(dirname "$0")/../data/desktop/icons"
id=io.github.brevanto.Brevanto
for size in 16 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$id.svg" -o "${size}x${size}/$id.png"
done
