#!/bin/sh
# Sets up, builds (Debug with AddressSanitizer and UBSan) and runs every test.
set -e
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALVEN_SANITIZE=ON >/dev/null
cmake --build build/test
cd build/test
ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j2 "$@"
