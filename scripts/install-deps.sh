#!/bin/sh
# Installs the Debian packages the build, the tests and the program need.
# Does nothing when they are all there.
set -eu

packages="cmake g++ make pkgconf
libgtest-dev libbenchmark-dev
qt6-base-dev libgl-dev libx11-dev qt6-qpa-plugins
fonts-dejavu-core fonts-liberation2 fonts-wqy-microhei
xvfb xauth x11-utils xdotool imagemagick
desktop-file-utils appstream dpkg-dev
clang-14 libclang-rt-14-dev"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
# shellcheck disable=SC2086
$sudo apt-get install -y $missing
