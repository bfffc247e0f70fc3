#!/usr/bin/env bash
# Keeps the benchmark alive: runs its programs with tiny counts and checks that each runs to its
# end and prints every figure with a number and a verdict. The verdicts themselves are not
# checked: a few samples on a busy test machine say nothing of the budgets (bench/run.sh does).
#   smoke.sh BENCH_PICKS BENCH_STARTUP QUARVEL FLOOR
source "$(dirname "$0")/../tests/e2e/lib.sh"
[ $# -eq 4 ] || fail "usage: smoke.sh BENCH_PICKS BENCH_STARTUP QUARVEL FLOOR"
picks=$1 startup=$2 quarvel=$3 floor=$4

# Runs a benchmark program into $E2E_TMP/$name.out; 0 is all within budget, 1 a budget missed,
# anything else a broken benchmark.
run() {
    local name=$1 status=0
    shift
    "$@" >"$E2E_TMP/$name.out" 2>"$E2E_TMP/$name.err" || status=$?
    cat "$E2E_TMP/$name.out"
    [ $status -le 1 ] || fail "$name ended with status $status: $(cat "$E2E_TMP/$name.err")"
}

# Each figure line carries a number and ends in its verdict; a median of nothing shows as nan.
check_figures() {
    local out=$E2E_TMP/$1.out first=$2 last=$3
    grep -E ' (PASS|MISS)$' "$out" >"$E2E_TMP/$1.figures" || fail "$1 printed no figure"
    ! grep -qiE '\b(nan|inf)\b' "$out" || fail "$1 printed a figure that is not a number"
    ! grep -vE '[0-9]' "$E2E_TMP/$1.figures" | grep -q . || fail "$1 printed a figure without one"
    [[ $(head -n 1 "$E2E_TMP/$1.figures") == "$first"* ]] || fail "$1 did not begin with: $first"
    [[ $(tail -n 1 "$E2E_TMP/$1.figures") == "$last"* ]] || fail "$1 did not end with: $last"
}

e2e_scratch_home
echo "== bench_picks, 3 samples of each pick, 8 for the growth"
run bench_picks "$picks" --samples 3 --picks 8
check_figures bench_picks "Next, by crystal" "resident growth, 8 Next/Back + 8 picks"

e2e_start_xvfb 1024x768x24
echo "== bench_startup, 2 start-ups of each after 1"
run bench_startup "$startup" --runs 2 --warm-up 1 "$quarvel" "$floor"
check_figures bench_startup "start-up time, quarvel / floor" "peak memory at start-up"
grep -qE "^  $(basename "$quarvel") +median +[0-9.]+ ms" "$E2E_TMP/bench_startup.out" ||
    fail "no start-up time of $(basename "$quarvel")"
echo PASS
