#!/bin/sh
# Builds the Debian package of Kalven: a Release build installed under /usr, packed by CPack.
# The package lands in build/package; its contents are listed at the end.
set -e
cd "$(dirname "$0")/.."
BUILD=build/package
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKALVEN_BUILD_TESTS=OFF
cmake --build "$BUILD" -j"${JOBS:-2}"
(cd "$BUILD" && cpack -G DEB)
for deb in "$BUILD"/*.deb; do
  echo "== $deb"
  dpkg-deb -I "$deb"
  dpkg-deb -c "$deb"
done
