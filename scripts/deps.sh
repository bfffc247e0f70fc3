#!/usr/bin/env bash
# Installs whatever the build and the tests need that this Debian or Ubuntu machine lacks.
# --tests adds the end-to-end tools, Clang for the sanitizer build, and what the package test
# needs to build, check and lint the .deb (debian/control's Build-Depends are in the first list).
# --windows adds the MinGW-w64 cross compiler, the tools that build the Windows installer and zip,
# and Wine with what its tests need.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
    fonts-dejavu-core
)
for option in "$@"; do
    case "$option" in
    --tests)
        packages+=(xvfb xauth xdotool x11-utils imagemagick python3 python3-pyatspi at-spi2-core dbus
            orca libglib2.0-bin dconf-gsettings-backend gsettings-desktop-schemas
            openbox wmctrl desktop-file-utils appstream dpkg-dev poppler-utils
            clang
            git build-essential debhelper lintian devscripts man-db)
        ;;
    --windows)
        packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev perl python3
            nsis zip unzip wine64 fonts-wine xvfb xauth xdotool x11-utils imagemagick openbox wmctrl
            poppler-utils icoutils locales)
        ;;
    *)
        echo "deps.sh: unknown option $option" >&2
        exit 2
        ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=900 update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
