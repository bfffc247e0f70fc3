#!/usr/bin/env bash
# Makes the Linux locales that Wine reads its code page from, into a folder of the build's own
# (LOCPATH), so that nothing of the machine is changed.
#   locales.sh DIR LOCALE...   e.g. locales.sh build/locales ja_JP zh_CN
set -euo pipefail
dir=$1
shift
mkdir -p "$dir"
for locale in "$@"; do
    [ -d "$dir/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$dir/$locale.UTF-8"
done
