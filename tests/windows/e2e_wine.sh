#!/usr/bin/env bash
# The Windows installer and the installed program end to end under Wine, in a fresh prefix on a
# private X server with openbox: a silent install (files, Start-menu entry, Add/Remove Programs),
# the main window, a refused second copy, the reminder's value in the registry, a maker's link
# handed to the browser, the command line answering in the terminal, the exit window, and a silent
# uninstall that leaves nothing behind.
#   e2e_wine.sh INSTALLER CONFIG_HEADER
# QUARVEL_SHOTS=DIR keeps screenshots of the main and exit windows there.
installer=$(realpath "$1")
export QUARVEL_CONFIG_HEADER=$2
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../e2e/lib.sh"
wine="$here/wine.sh"

e2e_scratch_home
export WINEPREFIX="$E2E_TMP/prefix"
stop_wine() { "$wine" --stop; }
trap 'stop_wine; e2e_cleanup' EXIT

# Wine hands web addresses to xdg-open; this one writes them down.
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_TMP/opened"
STANDIN
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"

e2e_start_xvfb 1024x768x24
openbox >"$E2E_TMP/openbox.log" 2>&1 &
"$wine" --boot

step() { echo "--- $*"; }
drive_c="$WINEPREFIX/drive_c"
app_dir="$drive_c/Program Files/Quarvel"
exe='C:\Program Files\Quarvel\Quarvel.exe'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvel'

step "silent install"
"$wine" "$installer" /S || fail "the installer failed"
[ -f "$app_dir/Quarvel.exe" ] || fail "no Quarvel.exe in Program Files"
[ -f "$app_dir/Uninstall.exe" ] || fail "no uninstaller"
[ -f "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarvel.lnk" ] ||
    fail "no Start-menu entry"
entry=$("$wine" reg query "$uninstall_key" 2>/dev/null | tr -d '\r')
for field in "DisplayName    REG_SZ    Quarvel" "DisplayVersion    REG_SZ    $QUARVEL_VERSION" \
    "Publisher    REG_SZ    Orvanta" "UninstallString" "QuietUninstallString" "DisplayIcon" \
    "EstimatedSize"; do
    grep -qF "$field" <<<"$entry" || fail "Add/Remove Programs lacks $field: $entry"
done

step "icon, version and manifest inside the program"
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

step "command line in the terminal"
"$wine" "$exe" --help | tr -d '\r' | grep -q -- "--version" || fail "--help did not answer"
[ "$("$wine" "$exe" --version | tr -d '\r')" = "Quarvel $QUARVEL_VERSION" ] ||
    fail "--version did not answer"
found=$("$wine" "$exe" --find "insomnia, headaches" | tr -d '\r')
grep -q "^Amethyst" <<<"$found" || fail "--find did not answer: $found"

step "a sheet as PDF, read by poppler"
for sheet in Citrine find; do
    pdf="$E2E_TMP/$sheet.pdf"
    if [ "$sheet" = find ]; then
        "$wine" "$exe" --pdf "$("$wine" winepath -w "$pdf" | tr -d '\r')" --find "insomnia, headaches"
        want=("Amethyst" "Head Aches" "Insomnia")
    else
        "$wine" "$exe" --pdf "$("$wine" winepath -w "$pdf" | tr -d '\r')" Citrine
        want=("Citrine" "Remedy for Physical Disease(s)")
    fi
    text=$(pdftotext "$pdf" - | tr -s ' \n' ' ')
    for line in "${want[@]}" "it is not meant to replace any conventional medical treatment."; do
        grep -qF "$line" <<<"$text" || fail "$sheet.pdf lacks \"$line\": $text"
    done
    [ "$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "$sheet.pdf is not one page"
    ! pdffonts "$pdf" | tail -n +3 | awk '{print $(NF-4)}' | grep -qx no ||
        fail "$sheet.pdf has a font that is not embedded: $(pdffonts "$pdf")"
done

step "first start"
"$wine" "$exe" >"$E2E_TMP/first.log" 2>&1 &
first=$!
main=$(e2e_wait_window "$QUARVEL_TITLE" 60) || fail "no window \"$QUARVEL_TITLE\""
settings='HKCU\Software\VB and VBA Program Settings\Quarvel\Settings'
wait_until 10 "$wine" reg query "$settings" >/dev/null 2>&1 || fail "no reminder value"
"$wine" reg export "$settings" 'C:\reminder.reg' /y >/dev/null
# The key "Duration" and today's date, each scrambled and stored through the ANSI code page as
# earlier copies stored them.
python3 - "$drive_c/reminder.reg" <<'DECODE' || fail "the reminder's value is not today's date"
import datetime, re, sys
text = open(sys.argv[1], encoding="utf-16").read()
print(text.strip())
def unscramble(s):
    return "".join(chr(b - 85) for b in reversed(s.encode("cp1252")))
values = dict(re.findall(r'^"(.*)"="(.*)"$', text, re.M))
date = unscramble(values[next(k for k in values if unscramble(k) == "Duration")])
today = datetime.date.today()
print("Duration =", date)
sys.exit(0 if str(today.year) in date and str(today.day) in date else 1)
DECODE
[ -n "${QUARVEL_SHOTS:-}" ] && mkdir -p "$QUARVEL_SHOTS" &&
    import -window root "$QUARVEL_SHOTS/main-window.png"

step "second start refused"
"$wine" "$exe" >"$E2E_TMP/second.log" 2>&1 &
second=$!
box=$(e2e_wait_window Quarvel 30) || fail "no \"Application is already running\" box"
xdotool windowactivate --sync "$box" key Return
e2e_wait_gone "$second" 30 || fail "the second copy did not end"
e2e_alive "$first" || fail "the first copy ended"

step "a maker's link"
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key o
wait_until 30 test -s "$E2E_TMP/opened" || fail "no address reached the browser"
[ "$(cat "$E2E_TMP/opened")" = "http://$(e2e_config MAIN_HOST)/quarvel/quarvel-help.html" ] ||
    fail "wrong address: $(cat "$E2E_TMP/opened")"

step "exit window"
xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
exit_window=$(e2e_wait_window "$QUARVEL_TITLE" 30) || fail "no exit window"
# Kept above other windows, as the window manager is told.
wait_until 10 sh -c "xprop -id $exit_window _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
    fail "the exit window is not kept on top: $(xprop -id "$exit_window" _NET_WM_STATE)"
[ -n "${QUARVEL_SHOTS:-}" ] && import -window root "$QUARVEL_SHOTS/exit-window.png"
wmctrl -ic "$exit_window"
e2e_wait_gone "$first" 30 || fail "the program did not end from the exit window"

step "silent uninstall"
"$wine" 'C:\Program Files\Quarvel\Uninstall.exe' /S
"$WINEPREFIX/../wineserver-wait" 2>/dev/null || true
wait_until 60 test ! -e "$app_dir" || fail "left behind: $(ls -A "$app_dir")"
[ ! -e "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarvel.lnk" ] ||
    fail "the Start-menu entry is left"
! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the Add/Remove Programs entry is left"
echo "PASS"
