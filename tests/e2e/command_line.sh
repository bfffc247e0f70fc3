#!/usr/bin/env bash
# The command line of the real program: --help, --version and a mistake are answered without a
# display, on the right stream with the right status, and touch neither settings nor lock.
# Usage: command_line.sh <path to quarvel>
. "$(dirname "$0")/lib.sh"
exe=$1
version=$QUARVEL_VERSION
e2e_scratch_home

# Runs the program with the given arguments and no display; sets out, err and status.
run() {
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" "$@" \
        >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    status=$?
    set -e
    out=$(cat "$E2E_TMP/out")
    err=$(cat "$E2E_TMP/err")
}

lines() { [ -z "$1" ] && echo 0 || printf '%s\n' "$1" | wc -l; }

for option in --version -v; do
    echo "-- $option"
    run "$option"
    [ "$status" -eq 0 ] || fail "$option: status $status"
    [ "$out" = "Quarvel $version" ] || fail "$option printed '$out'"
    [ "$(wc -c <"$E2E_TMP/out")" -eq $((${#version} + 9)) ] || fail "$option: not one line"
    [ -z "$err" ] || fail "$option wrote on stderr: $err"
done
[[ $version =~ ^[0-9]+\.[0-9]+$ ]] || fail "odd version '$version'"

for option in --help -h; do
    echo "-- $option"
    run "$option"
    [ "$status" -eq 0 ] || fail "$option: status $status"
    [ -z "$err" ] || fail "$option wrote on stderr: $err"
    [ "$(head -n 1 <<<"$out")" = "Usage: quarvel [options] [NAME]" ] ||
        fail "$option: usage line: $out"
    grep -Eq '^  -h, --help +[A-Z]' <<<"$out" || fail "$option does not list --help: $out"
    grep -Eq '^  -v, --version +[A-Z]' <<<"$out" || fail "$option does not list --version: $out"
    grep -Eq '^  --find <TEXT> +[A-Z]' <<<"$out" || fail "$option does not list --find: $out"
    grep -Eq '^  --pdf <FILE> +[A-Z]' <<<"$out" || fail "$option does not list --pdf: $out"
done

echo "-- --find"
run --find "insomnia, headaches"
[ "$status" -eq 0 ] || fail "--find: status $status ($err)"
[ -z "$err" ] || fail "--find wrote on stderr: $err"
expected=$(printf '%s\t1\t%s\n' Amethyst "Head Aches" Emerald "Cures Insomnia" Turquoise Headaches \
    Topaz Insomnia "Lapis Lazuli" "Removes Insomnia" Celestite Insomnia)
[ "$out" = "$expected" ] || fail "--find printed: $out"
run --find "anxiety, insomina"
[ "$(head -n 2 <<<"$out")" = "$(printf 'Topaz\t2\tAnxiety; Insomnia\nLapis Lazuli\t2\tRemoves Anxiety; Removes Insomnia')" ] ||
    fail "--find with two terms and a slip printed: $out"
for query in "zzz" "jade" ""; do
    run --find "$query"
    [ "$status" -eq 1 ] || fail "--find '$query': status $status"
    [ -z "$out" ] || fail "--find '$query' wrote on stdout: $out"
    [ "$(lines "$err")" -eq 1 ] || fail "--find '$query': expected one line on stderr, got: $err"
done

echo "-- --pdf"
# Writes a sheet; the file must be a one-page PDF that holds the given texts.
pdf_holds() {
    local file=$1
    shift
    [ "$status" -eq 0 ] || fail "--pdf $file: status $status ($err)"
    [ -z "$out$err" ] || fail "--pdf $file said: $out$err"
    pdfinfo "$file" | grep -Eq '^Pages: +1$' || fail "$file is not one page"
    local text
    text=$(pdftotext "$file" - | tr -s ' \n' '  ')
    for expected in "$@"; do
        [[ $text == *"$expected"* ]] || fail "$file lacks '$expected': $text"
    done
}
run --pdf "$E2E_TMP/Citrine.pdf" Citrine
pdf_holds "$E2E_TMP/Citrine.pdf" Citrine "Remedy for Organ(s) / Body Part(s)" "Urinary System" \
    "it is not meant to replace any conventional medical treatment."
run --pdf "$E2E_TMP/find.pdf" --find "insomnia, headaches"
pdf_holds "$E2E_TMP/find.pdf" "Searched for: insomnia, headaches" "Amethyst" "Head Aches"
run --pdf "$E2E_TMP/stress.pdf" "Stress (Mental illness)"
pdf_holds "$E2E_TMP/stress.pdf" Stress "Mental illness" Chrysocolla
run --pdf "$E2E_TMP/Stress.pdf" Stress
pdf_holds "$E2E_TMP/Stress.pdf" Stress "Physical disease" "Green Aventurine"
# Nothing so named: status 1, one line on stderr, no file.
pdf_refused() {
    local want=$1
    shift
    run --pdf "$E2E_TMP/none.pdf" "$@"
    [ "$status" -eq "$want" ] || fail "--pdf $*: status $status"
    [ -z "$out" ] || fail "--pdf $* wrote on stdout: $out"
    [ "$(lines "$err")" -eq 1 ] || fail "--pdf $*: expected one line on stderr, got: $err"
    [ ! -e "$E2E_TMP/none.pdf" ] || fail "--pdf $* left a file"
}
pdf_refused 1 citrine
pdf_refused 1 "Stress (Crystal)"
pdf_refused 1 --find zzz
pdf_refused 2
pdf_refused 2 Citrine Jade
pdf_refused 2 --find heart Citrine
# A folder the program may not write to: one line, status 1, nothing left behind. Root may write
# anywhere, so root runs the program as nobody.
readonly_dir=$(mktemp -d)
chmod 555 "$readonly_dir"
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${as_user[@]}" "$exe" \
    --pdf "$readonly_dir/Citrine.pdf" Citrine >"$E2E_TMP/out" 2>"$E2E_TMP/err"
status=$?
set -e
err=$(cat "$E2E_TMP/err")
[ "$status" -eq 1 ] || fail "--pdf into a read-only folder: status $status"
[ "$(lines "$err")" -eq 1 ] && [[ $err == "quarvel: cannot write $readonly_dir/Citrine.pdf: "* ]] ||
    fail "--pdf into a read-only folder said: $err"
[ -z "$(ls -A "$readonly_dir")" ] || fail "--pdf left files in the read-only folder"
chmod 755 "$readonly_dir"
rm -rf "$readonly_dir"
rm -f "$E2E_TMP"/*.pdf

echo "-- mistakes"
for mistake in --bogus -x Amethyst "-style"; do
    run $mistake
    [ "$status" -eq 2 ] || fail "'$mistake': status $status"
    [ -z "$out" ] || fail "'$mistake' wrote on stdout: $out"
    [ "$(lines "$err")" -eq 1 ] || fail "'$mistake': expected one line on stderr, got: $err"
    [[ $err == "quarvel: "* ]] || fail "'$mistake': the line does not name the program: $err"
done
run --bogus
[ "$err" = "quarvel: Unknown option 'bogus'. Try 'quarvel --help'." ] || fail "--bogus said: $err"

echo "-- Qt's own options still lead to the window"
run -style Fusion
[ "$status" -eq 1 ] || fail "-style Fusion without a display: status $status"
grep -q "no display" <<<"$err" || fail "-style Fusion without a display said: $err"

echo "-- an answer that cannot be written is no success"
for option in --version --help "--find=insomnia"; do
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" "$option" >/dev/full 2>/dev/null
    status=$?
    set -e
    [ "$status" -ne 0 ] || fail "$option into a full device ended with status 0"
done

touched=$(find "$HOME" "$XDG_RUNTIME_DIR" -mindepth 1 -not -type d)
[ -z "$touched" ] || fail "answering the command line left files behind: $touched"

echo "-- with a display: answered, and no window"
e2e_start_xvfb
for option in --version --help --bogus --find=heart; do
    "$exe" "$option" >/dev/null 2>&1 &
    pid=$!
    e2e_wait_gone "$pid" 10 || fail "$option is still running"
    set +e
    wait "$pid"
    status=$?
    set -e
    [ "$status" -eq "$([ "$option" = --bogus ] && echo 2 || echo 0)" ] ||
        fail "$option with a display: status $status"
done
[ -z "$(xdotool search --name Quarvel 2>/dev/null || true)" ] || fail "a window was made"
echo PASS
