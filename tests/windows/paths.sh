#!/usr/bin/env bash
# Every path of the tree is one that Windows can hold, so that the tree checks out there: no
# device name (con, prn, aux, nul, com1-9, lpt1-9, with any extension), no part ending in a dot or
# a blank, none of < > : " \ | ? * or control characters, and no two paths that differ only in
# letter case.
#   paths.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2
if ! files=$(git ls-files 2>/dev/null) || [ -z "$files" ]; then
    echo "SKIP: $1 is not a git checkout"
    exit 77
fi
status=0
bad=$(tr '/' '\n' <<<"$files" | sort -u |
    grep -P -i '^(con|prn|aux|nul|com[0-9]|lpt[0-9])(\..*)?$|[. ]$|[<>:"\\|?*\x00-\x1f]')
if [ -n "$bad" ]; then
    echo "path parts Windows refuses:"
    echo "$bad"
    status=1
fi
# Every folder and file, each once, then compared without letter case.
clashes=$(awk -F/ '{ p = $1; print p; for (i = 2; i <= NF; i++) { p = p "/" $i; print p } }' \
    <<<"$files" | sort -u | tr '[:upper:]' '[:lower:]' | sort | uniq -d)
if [ -n "$clashes" ]; then
    echo "paths that differ only in letter case:"
    echo "$clashes"
    status=1
fi
[ $status -eq 0 ] && echo "every path of $(wc -l <<<"$files") is one Windows holds"
exit $status
