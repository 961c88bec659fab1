#!/bin/sh
# Sets up, builds (Release) and starts Kalven.
set -e
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALVEN_BUILD_TESTS=OFF >/dev/null
cmake --build build/release
exec build/release/bin/kalven "$@"
