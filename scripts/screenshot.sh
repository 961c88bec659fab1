#!/bin/sh
# Builds Kalven (Release) and grabs its start-up windows on a virtual screen, in French and English.
# The pictures land in docs/screenshots/: splash-<lang>.png and main-<lang>.png, then the
# working windows (scripts/screenshot-windows.sh).
set -e
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/shot -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALVEN_BUILD_TESTS=OFF >/dev/null
cmake --build build/shot --target kalven
out=docs/screenshots
mkdir -p "$out"
for lang in fr en; do
  ini="$PWD/build/shot/KALVEN-$lang.INI"
  printf 'D_REFEREN=%s/\nD_TRAVAIL=%s\nD_DIMSURF=100\n' "$PWD/build/shot/ref/$lang" "$PWD/build/shot" >"$ini"
  grabs="$PWD/build/shot/grabs-$lang"
  rm -rf "$grabs"
  KALVEN_SCREENSHOT="$grabs" xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/shot/bin/kalven --ini "$ini"
  cp "$grabs/splash.png" "$out/splash-$lang.png"
  cp "$grabs/main.png" "$out/main-$lang.png"
done
scripts/screenshot-windows.sh
echo "Screenshots in $out"
