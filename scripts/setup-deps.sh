#!/bin/sh
# Installs the Debian packages Kalven builds and tests with; quiet when they are present.
set -e
PACKAGES="g++ cmake ninja-build git pkg-config
qt6-base-dev qt6-svg-dev libqt6svg6-dev libgl-dev
libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
xvfb xauth fonts-dejavu-core clang
desktop-file-utils appstream"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
