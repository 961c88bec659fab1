#!/bin/sh
# Sets up, builds (Debug with AddressSanitizer and UBSan, warnings as errors, the benchmarks
# built so that they keep compiling but not run) and runs every test.
set -e
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALVEN_SANITIZE=ON \
  -DKALVEN_WERROR=ON -DKALVEN_BUILD_BENCH=ON >/dev/null
cmake --build build/test
cd build/test
ctest --output-on-failure -j2 "$@"
