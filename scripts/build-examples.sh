#!/bin/sh
# Rebuilds the example catchments (.BSN) and rains (.PLU) in examples/ from the JSON descriptions
# beside them, with kalven-cli. A description with an "outline" is a catchment, any other a rain.
# Set KALVEN_CLI to use an already built tool; otherwise it is built (Release) first.
set -e
cd "$(dirname "$0")/.."
cli="$KALVEN_CLI"
if [ -z "$cli" ]; then
  scripts/setup-deps.sh
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALVEN_BUILD_TESTS=OFF >/dev/null
  cmake --build build/release --target kalven-cli
  cli=build/release/bin/kalven-cli
fi
for description in examples/*.json; do
  name="${description%.json}"
  if grep -q '"outline"' "$description"; then
    "$cli" catchment "$description" -o "$name.BSN"
    echo "$name.BSN"
  else
    "$cli" rain "$description" -o "$name.PLU"
    echo "$name.PLU"
  fi
done
