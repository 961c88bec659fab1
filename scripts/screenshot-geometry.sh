#!/bin/sh
# Draws a catchment in the geometry window as a student would and saves pictures of the geometry
# window (finished catchment, flow paths, isochrone map) and of the characteristics window, in
# French and English, into docs/screenshots/.
set -e
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/shot-geometry -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/shot-geometry --target geometry_screenshots
for lang in fr en; do
  QT_QPA_PLATFORM=offscreen build/shot-geometry/bin/geometry_screenshots docs/screenshots "$lang"
done
echo "Screenshots in docs/screenshots"
