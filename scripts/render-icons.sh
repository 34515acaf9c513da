#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the icon's PNG sizes from resources/icons/velmora.svg, and the picture a forward of
# the mini program shows (5:4, as WeChat draws it: the icon on the window's colour); run
# after editing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
for size in 16 32 48; do
  rsvg-convert --width "$size" --height "$size" velmora.svg --output "velmora-$size.png"
done
rsvg-convert --width 320 --height 320 --page-width 500 --page-height 400 --left 90 --top 40 \
  --background-color '#ffc0c0' velmora.svg --output ../../weixin/share.png
