#!/usr/bin/env bash
# Installs whatever the build and the tests need that this Debian or Ubuntu machine lacks.
# --tests adds the end-to-end tools, Clang for the sanitizer build, and what the package test
# needs to build, check and lint the .deb (debian/control's Build-Depends are in the first list).
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
    fonts-dejavu-core
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(xvfb xauth xdotool x11-utils imagemagick python3 python3-pyatspi at-spi2-core dbus
        openbox wmctrl desktop-file-utils appstream dpkg-dev
        clang
        git build-essential debhelper lintian devscripts man-db)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
