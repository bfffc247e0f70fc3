#!/usr/bin/env bash
# The installed program's command line under Wine: --help, --version and --find answer in the
# terminal, --pdf writes sheets that poppler reads, names and terms keep every character typed
# (no "best fit" into other names or options), and an answer that cannot be written is no success.
source "$(dirname "$0")/lib.sh"

# Runs the program with the given arguments in folder $work; sets out, err and status.
work="$E2E_TMP/work"
mkdir -p "$work"
run() {
    set +e
    (cd "$work" && "$wine" "$exe" "$@") >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    status=$?
    set -e
    out=$(tr -d '\r' <"$E2E_TMP/out")
    err=$(tr -d '\r' <"$E2E_TMP/err")
}

step "answers in the terminal"
run --help
grep -q -- "--version" <<<"$out" || fail "--help did not answer: $out $err"
run --version
[ "$out" = "Quarvel $QUARVEL_VERSION" ] || fail "--version did not answer: $out $err"
run --find "insomnia, headaches"
grep -q "^Amethyst" <<<"$out" || fail "--find did not answer: $out $err"

step "a sheet as PDF, read by poppler"
for sheet in Citrine find; do
    pdf="$work/$sheet.pdf"
    if [ "$sheet" = find ]; then
        run --pdf "$(windows_path "$pdf")" --find "insomnia, headaches"
        want=("Amethyst" "Head Aches" "Insomnia")
    else
        run --pdf "$(windows_path "$pdf")" Citrine
        want=("Citrine" "Remedy for Physical Disease(s)")
    fi
    [ "$status" -eq 0 ] || fail "--pdf $sheet: status $status: $err"
    text=$(pdftotext "$pdf" - | tr -s ' \n' ' ')
    for line in "${want[@]}" "it is not meant to replace any conventional medical treatment."; do
        grep -qF "$line" <<<"$text" || fail "$sheet.pdf lacks \"$line\": $text"
    done
    [ "$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "$sheet.pdf is not one page"
    ! pdffonts "$pdf" | tail -n +3 | awk '{print $(NF-4)}' | grep -qx no ||
        fail "$sheet.pdf has a font that is not embedded: $(pdffonts "$pdf")"
    rm -f "$pdf"
done

step "file names in every script, beside a decoy"
# The ANSI code page would turn the full-width name into full.pdf and the others into "?".
head -c 3000 /dev/urandom >"$work/full.pdf"
cp "$work/full.pdf" "$E2E_TMP/decoy"
for name in "ｆｕｌｌ.pdf" "山田 試験.pdf" "Ünïcödé café.pdf" "🌙 sleep.pdf"; do
    run --pdf "$name" Citrine
    [ "$status" -eq 0 ] || fail "--pdf \"$name\": status $status: $err"
    [ -f "$work/$name" ] || fail "--pdf \"$name\" wrote: $(ls "$work")"
    pdfinfo "$work/$name" >/dev/null || fail "\"$name\" is no PDF"
    rm -f "$work/$name"
done
cmp -s "$work/full.pdf" "$E2E_TMP/decoy" || fail "the decoy full.pdf was written over"
[ "$(ls "$work")" = full.pdf ] || fail "other files were written: $(ls "$work")"
run --pdf "🌙 search.pdf" --find "insomnia, 山田"
[ "$status" -eq 0 ] && [ -f "$work/🌙 search.pdf" ] || fail "--pdf --find with an emoji: $status $err"

step "search terms in every script"
for term in "山田" "Ünïcödé" "🌙"; do
    run --find "$term"
    [ "$status" -eq 1 ] || fail "--find \"$term\": status $status"
    [ "$err" = "Quarvel.exe: no stone serves what \"$term\" names." ] ||
        fail "--find \"$term\" said: $err"
done
run --find "🌙, insomnia"
[ "$status" -eq 0 ] && [ "$(head -n 1 <<<"$out")" = "$(printf "Emerald\t1\tCures Insomnia")" ] ||
    fail "--find with an emoji: $out $err"

step "no option made of look-alikes"
run "－－version" # full-width hyphens, which "best fit" makes --version
[ "$status" -eq 2 ] && [ -z "$out" ] || fail "－－version: status $status, said: $out $err"
run -qwindowtitle "山田"
[ "$status" -eq 2 ] || fail "-qwindowtitle 山田: status $status"
[[ $err == *"'山田' cannot be read in this system's code page"* ]] || fail "-qwindowtitle 山田 said: $err"

step "an answer that cannot be written is no success"
for option in --version --help "--find=insomnia"; do
    set +e
    "$wine" "$exe" "$option" >/dev/full 2>/dev/null
    status=$?
    set -e
    [ "$status" -ne 0 ] || fail "$option into a full device ended with status 0"
done
echo PASS
