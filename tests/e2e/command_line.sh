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
    [ "$(head -n 1 <<<"$out")" = "Usage: quarvel [options]" ] || fail "$option: usage line: $out"
    grep -Eq '^  -h, --help +[A-Z]' <<<"$out" || fail "$option does not list --help: $out"
    grep -Eq '^  -v, --version +[A-Z]' <<<"$out" || fail "$option does not list --version: $out"
    grep -Eq '^  --find <TEXT> +[A-Z]' <<<"$out" || fail "$option does not list --find: $out"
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
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" --version >/dev/full 2>/dev/null
status=$?
set -e
[ "$status" -ne 0 ] || fail "--version into a full disk ended with status 0"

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
