#!/usr/bin/env bash
# Builds the Debian package from a copy of the sources the way a packager does, checks what it
# declares and holds, runs lintian on it (an error or a warning fails), unpacks it into a scratch
# root and starts the program from there in a real X server.
# Usage: package.sh <source folder>
. "$(dirname "$0")/lib.sh"
source_dir=$1
version=$QUARVEL_VERSION
e2e_scratch_home
arch=$(dpkg --print-architecture)

echo "-- a clean copy of the sources"
# Only what is under version control (or would be): no build folder of the caller's.
tree="$E2E_TMP/src/quarvel-$version"
mkdir -p "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        (cd "$source_dir" && tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) |
        tar -xf - -C "$tree"
else
    tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' --exclude=./.git \
        --exclude=./debian/build --exclude=./debian/.debhelper --exclude=./debian/quarvel -cf - . |
        tar -xf - -C "$tree"
fi
[ -f "$tree/debian/rules" ] || fail "the copy lacks debian/rules"
[ -z "$(find "$tree" -name CMakeCache.txt)" ] || fail "the copy holds a build folder"

echo "-- dpkg-buildpackage -us -uc -b"
(cd "$tree" && env -u CC -u CXX DEB_BUILD_OPTIONS="parallel=$(nproc)" \
    dpkg-buildpackage -us -uc -b) >"$E2E_TMP/build.log" 2>&1 ||
    fail "dpkg-buildpackage failed: $(tail -n 40 "$E2E_TMP/build.log")"
deb="$E2E_TMP/src/quarvel_${version}-1_${arch}.deb"
dbgsym="$E2E_TMP/src/quarvel-dbgsym_${version}-1_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$E2E_TMP/src")"
[ -f "$dbgsym" ] || fail "no $(basename "$dbgsym"): $(ls "$E2E_TMP/src")"
grep -q "100% tests passed" "$E2E_TMP/build.log" || fail "the tests did not run during the build"
! grep -Eq "Test +#[0-9]+: (e2e_|exit_window|reminder_locale)" "$E2E_TMP/build.log" ||
    fail "an end-to-end test ran during the build"

echo "-- what it declares"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quarvel ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "version $(field Version), the project is $version"
[ "$(field Section)" = education ] || fail "section $(field Section)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-dejavu-core; do
    grep -q "$needed" <<<"$(field Depends)" || fail "Depends lacks $needed: $(field Depends)"
done

echo "-- lintian"
lintian --display-info --pedantic --fail-on error,warning "$deb" "$dbgsym" \
    >"$E2E_TMP/lintian.log" 2>&1 || fail "lintian: $(cat "$E2E_TMP/lintian.log")"
! grep -Eq '^[EW]: ' "$E2E_TMP/lintian.log" || fail "lintian: $(cat "$E2E_TMP/lintian.log")"
grep -E '^[A-Z]: ' "$E2E_TMP/lintian.log" || true
echo "overridden: $(grep -v '^#' "$tree/debian/quarvel.lintian-overrides" | tr '\n' ' ')"

echo "-- what it holds"
root="$E2E_TMP/root"
dpkg-deb -x "$deb" "$root"
expected="usr/bin/quarvel
usr/share/applications/quarvel.desktop
usr/share/doc/quarvel/changelog.Debian.gz
usr/share/doc/quarvel/copyright
usr/share/lintian/overrides/quarvel
usr/share/man/man1/quarvel.1.gz
usr/share/metainfo/com.orvanta.quarvel.metainfo.xml"
for size in 16 24 32 48 64 128 256; do
    expected+=$'\n'"usr/share/icons/hicolor/${size}x${size}/apps/quarvel.png"
done
held=$(cd "$root" && find . -not -type d | sed 's|^\./||' | LC_ALL=C sort)
[ "$held" = "$(LC_ALL=C sort <<<"$expected")" ] ||
    fail "the package holds other files than expected: $(diff <(echo "$expected" | LC_ALL=C sort) <(echo "$held"))"

exe="$root/usr/bin/quarvel"
sections=$(readelf -S "$exe")
! grep -Eq '\.(symtab|debug_info)' <<<"$sections" || fail "the program is not stripped"
build_id=$(readelf -n "$exe" | sed -n 's/.*Build ID: *//p')
[ -n "$build_id" ] || fail "the program has no build id"
debug_files=$(dpkg-deb -c "$dbgsym")
grep -q "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" <<<"$debug_files" ||
    fail "the dbgsym package lacks the debug information of build id $build_id"
# Everything but control flow protection, which Debian 12's own C start files rule out.
hardening-check --nocfprotection "$exe" >"$E2E_TMP/hardening.log" 2>&1 ||
    fail "hardening-check: $(cat "$E2E_TMP/hardening.log")"
cat "$E2E_TMP/hardening.log"

man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$root/usr/share/man/man1/quarvel.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has faults: $man_warnings"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/man1/quarvel.1.gz" 2>/dev/null)
grep -q "quarvel - desktop reference on crystal healing" <<<"$page" || fail "the manual page has no NAME"
desktop-file-validate "$root/usr/share/applications/quarvel.desktop" || fail "desktop entry invalid"
appstream=$(appstreamcli validate --pedantic --no-net \
    "$root/usr/share/metainfo/com.orvanta.quarvel.metainfo.xml" 2>&1) ||
    fail "metainfo invalid: $appstream"
! grep -Eq '^[EWIP]: ' <<<"$appstream" || fail "metainfo not clean: $appstream"
[ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/48x48/apps/quarvel.png")" = 48x48 ] ||
    fail "the 48 px icon is not 48 px"

echo "-- the unpacked program"
[ "$("$exe" --version)" = "Quarvel $version" ] || fail "the installed program's --version"
e2e_start_xvfb
"$exe" >"$E2E_TMP/run.log" 2>&1 &
pid=$!
e2e_wait_window "Quarvel v$version" >/dev/null ||
    fail "the installed program showed no window: $(cat "$E2E_TMP/run.log")"
kill -9 "$pid"
echo "package $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo PASS
