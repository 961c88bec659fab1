#!/bin/sh
# Builds the file-reader fuzzers with clang and runs each for FUZZ_SECONDS (default 180).
# Crashing inputs land in $FUZZ_BUILD (default build/fuzz)/crashes/<reader>/; keep each as a fixture in tests/data/.
set -e
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-180}"
build="${FUZZ_BUILD:-build/fuzz}"
CXX=clang++ CC=clang cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKALVEN_BUILD_FUZZ=ON -DKALVEN_BUILD_UI=OFF -DKALVEN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target kalven_fuzz_catchment kalven_fuzz_rain kalven_fuzz_seeds -j2
"$build/bin/kalven_fuzz_seeds" "$build/seeds"
for reader in catchment rain; do
  mkdir -p "$build/corpus/$reader" "$build/crashes/$reader"
  "$build/bin/kalven_fuzz_$reader" "$build/corpus/$reader" "$build/seeds/$reader" \
    -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$reader/"
done
