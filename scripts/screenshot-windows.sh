#!/bin/sh
# Drives the working windows as a student would (a drawn catchment, a storm, sub-basins) on the
# offscreen platform and saves pictures of them, in French and English, into docs/screenshots/.
set -e
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/shot-windows -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/shot-windows --target geometry_screenshots runoff_screenshots subbasin_screenshots
out=docs/screenshots
for lang in fr en; do
  QT_QPA_PLATFORM=offscreen build/shot-windows/bin/geometry_screenshots "$out" "$lang"
done
QT_QPA_PLATFORM=offscreen build/shot-windows/bin/runoff_screenshots "$out"
QT_QPA_PLATFORM=offscreen build/shot-windows/bin/subbasin_screenshots "$out"
echo "Screenshots in $out"
