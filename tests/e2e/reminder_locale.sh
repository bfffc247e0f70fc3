#!/usr/bin/env bash
# The real program under several locales: the date it remembers on a first start must read back
# as today, a date 14 days old must be left alone without a question, and one 15 days old must
# bring the question and be replaced by today.
# Usage: reminder_locale.sh <path to quarvel>
. "$(dirname "$0")/lib.sh"
exe=$1
app=$(basename "$exe")
app=${app%.*}
e2e_scratch_home
e2e_start_xvfb

# The store as this program writes it: an ini file whose key and value are scrambled (each
# character shifted by 85 within 0..255, order reversed). "decode FILE" prints the remembered
# text; "plant FILE TEXT" writes a store holding TEXT.
store() {
    python3 - "$@" <<'PY'
import sys

def shift(text, by):
    return "".join(chr(ord(c) + by) for c in reversed(text)
                   if 0 <= ord(c) + by <= 255 and ord(c) <= 255)

key = shift("Duration", 85)
escaped_key = "".join(c if c.isascii() and c.isalnum() else "%%%02X" % ord(c) for c in key)
command, path = sys.argv[1], sys.argv[2]
if command == "plant":
    with open(path, "w", encoding="utf-8") as f:
        f.write("[Settings]\n%s=%s\n" % (escaped_key, shift(sys.argv[3], 85)))
    sys.exit(0)
section = None
# Not splitlines(): a scrambled "0" is U+0085, which Python takes for a line break.
for line in open(path, encoding="utf-8").read().split("\n"):
    if line.startswith("["):
        section = line.strip("[]")
    elif section == "Settings" and line.startswith(escaped_key + "="):
        value = line[len(escaped_key) + 1:]
        if "\\" in value or '"' in value:
            sys.exit("unexpected escapes in " + repr(value))
        print(shift(value, -85))
        sys.exit(0)
sys.exit("no remembered date in " + path)
PY
}

# Starts the program under the locale; answers No when a question is expected; ends it once the
# main window has mapped.
run_program() {
    local locale=$1 question=$2 pid box
    LANG=$locale LC_ALL=$locale "$exe" >>"$E2E_TMP/$locale.log" 2>&1 &
    pid=$!
    if [ "$question" = ask ]; then
        box=$(e2e_wait_window "Quarvel") || fail "$locale: no question"
        xdotool windowfocus --sync "$box" key Escape
    fi
    e2e_wait_window "$QUARVEL_TITLE" >/dev/null ||
        fail "$locale: no main window (an unexpected question?) $(cat "$E2E_TMP/$locale.log")"
    [ -z "$(xdotool search --onlyvisible --name '^Quarvel$' || true)" ] ||
        fail "$locale: a question is still up"
    kill "$pid"
    e2e_wait_gone "$pid" 10 || fail "$locale: the program did not end"
}

# Locale and today's date as that locale's user should see it remembered, written with the C
# library's formats rather than the program's own conversion.
check_locale() {
    local locale=$1 format=$2 file text
    export XDG_CONFIG_HOME="$E2E_TMP/$locale/config"
    mkdir -p "$XDG_CONFIG_HOME"
    file="$XDG_CONFIG_HOME/$app.conf"
    day() { LC_ALL=C date -d "$1" +"$format"; }

    run_program "$locale" none
    text=$(store decode "$file") || fail "$locale: $text"
    [ "$text" = "$(day today)" ] || fail "$locale: remembered '$text', expected '$(day today)'"
    printf '%-12s %s\n' "$locale" "$text"

    store plant "$file" "$(day '14 days ago')"
    cp "$file" "$E2E_TMP/planted"
    run_program "$locale" none
    cmp -s "$file" "$E2E_TMP/planted" || fail "$locale: a date 14 days old was rewritten"

    store plant "$file" "$(day '15 days ago')"
    run_program "$locale" ask
    text=$(store decode "$file") || fail "$locale: $text"
    [ "$text" = "$(day today)" ] || fail "$locale: after the question '$text', not today"
}

# Qt takes the locale from LANG and LC_ALL and brings its own date formats, so these work even
# where the C library has not generated the locale.
check_locale C.UTF-8 '%-d %b %Y'
check_locale en_US.UTF-8 '%-m/%-d/%Y'
check_locale de_DE.UTF-8 '%d.%m.%Y'
check_locale ar_EG.UTF-8 '%Y-%m-%d'

echo "PASS"
