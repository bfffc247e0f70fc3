#!/usr/bin/env bash
# The icon in every size, the version and the manifest inside the installed Quarvel.exe.
source "$(dirname "$0")/lib.sh"
resources=$(wrestool -l "$app_dir/Quarvel.exe")
[ "$(grep -c 'type=icon ' <<<"$resources")" = 7 ] || fail "not every icon size: $resources"
grep -q "type=group_icon" <<<"$resources" || fail "no program icon: $resources"
version=$(wrestool -x --raw --type=16 "$app_dir/Quarvel.exe" | iconv -f UTF-16LE -t UTF-8 -c | tr -d '\0')
for field in "ProductName" "Quarvel" "ProductVersion" "$QUARVEL_VERSION" "CompanyName" "Orvanta"; do
    grep -qF "$field" <<<"$version" || fail "the version resource lacks $field"
done
manifest=$(wrestool -x --raw --type=24 "$app_dir/Quarvel.exe")
grep -q "PerMonitorV2" <<<"$manifest" || fail "the manifest asks for no per-monitor DPI awareness"
grep -q "Microsoft.Windows.Common-Controls" <<<"$manifest" || fail "the manifest lacks the visual styles"
echo PASS
