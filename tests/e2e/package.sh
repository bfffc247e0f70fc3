#!/usr/bin/env bash
# Builds the .deb, checks what it declares and holds, unpacks it into a scratch root and starts
# the program from there in a real X server.
# Usage: package.sh <build folder>
. "$(dirname "$0")/lib.sh"
build=$1
e2e_scratch_home

cmake --build "$build" --target package >"$E2E_TMP/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 20 "$E2E_TMP/cpack.log")"
deb=$(ls -t "$build"/quarvel_*.deb | head -n 1)
[ -f "$deb" ] || fail "no package was made"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-dejavu-core; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = quarvel ] || fail "wrong package name"

root="$E2E_TMP/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/quarvel usr/share/applications/quarvel.desktop \
    usr/share/metainfo/com.orvanta.quarvel.metainfo.xml \
    usr/share/icons/hicolor/32x32/apps/quarvel.png usr/share/icons/hicolor/256x256/apps/quarvel.png; do
    [ -e "$root/$f" ] || fail "the package lacks /$f"
done
desktop-file-validate "$root/usr/share/applications/quarvel.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.orvanta.quarvel.metainfo.xml" >/dev/null ||
    fail "metainfo invalid"
[ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/48x48/apps/quarvel.png")" = 48x48 ] ||
    fail "the 48 px icon is not 48 px"

e2e_start_xvfb
"$root/usr/bin/quarvel" >"$E2E_TMP/run.log" 2>&1 &
pid=$!
E2E_PIDS+=("$pid")
e2e_wait_window "Quarvel v1.65" >/dev/null || fail "the installed program showed no window: $(cat "$E2E_TMP/run.log")"
kill -9 "$pid"
echo PASS
