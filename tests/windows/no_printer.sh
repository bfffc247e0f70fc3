#!/usr/bin/env bash
# Print with no printer installed, in the installed program under Wine: Ctrl+P in the Find window
# asks whether to save the page as a PDF instead; Yes opens Windows' save dialog at the page's
# name and saves a PDF that poppler reads; No does nothing; Print Preview still opens.
# In a prefix of its own, made with this test's home: Wine links the user's Documents into the
# home of whoever made the prefix, and its file dialog fails on a link to a home that is gone.
# QUARVEL_SHOTS=DIR keeps a screenshot of the question there.
#   no_printer.sh INSTALLER
installer=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
# Wine's printers are CUPS's: with no server to ask, there are none.
export CUPS_SERVER="$E2E_TMP/no-cups-server"
own_prefix
wine_desktop
"$wine" "$installer" /S || fail "the installer failed"
pdf_name="Find insomnia.pdf"
pdf="$drive_c/users/$(id -un)/Documents/$pdf_name"
question_gone() { ! xdotool search --onlyvisible --name '^Quarvel$' >/dev/null; }

"$wine" "$exe" >"$E2E_TMP/quarvel.log" 2>&1 &
quarvel=$!
main=$(e2e_wait_window "$QUARVEL_TITLE" 60) || fail "no window \"$QUARVEL_TITLE\""
# Keys reach the window only once it has finished starting: Ctrl+F until the Find window opens.
for _ in 1 2 3; do
    xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+f
    find_window=$(e2e_wait_window "Find - $QUARVEL_TITLE" 10) && break
done
[ -n "$find_window" ] || fail "no Find window"
xdotool windowactivate --sync "$find_window" type --delay 50 insomnia

step "Ctrl+P, Yes"
xdotool windowactivate --sync "$find_window" key --clearmodifiers ctrl+p
box=$(e2e_wait_window Quarvel 30) || fail "no question after Ctrl+P"
[ -n "${QUARVEL_SHOTS:-}" ] && mkdir -p "$QUARVEL_SHOTS" && sleep 0.5 &&
    import -window root "$QUARVEL_SHOTS/no-printer.png"
xdotool windowactivate --sync "$box" key Return
wait_text "$pdf_name" 30 >/dev/null || fail "no save dialog at \"$pdf_name\": $(window_texts)"
press "Save as PDF" Return
wait_until 30 test -s "$pdf" || fail "no \"$pdf_name\" in Documents"
grep -q "Insomnia" <<<"$(pdftotext "$pdf" -)" || fail "$pdf is not the page"

step "Ctrl+P, No"
rm -f "$pdf"
xdotool windowactivate --sync "$find_window" key --clearmodifiers ctrl+p
box=$(e2e_wait_window Quarvel 30) || fail "no question after Ctrl+P"
xdotool windowactivate --sync "$box" key Escape
wait_until 10 question_gone || fail "the question stayed"
sleep 2
[ ! -e "$pdf" ] || fail "No saved a PDF"
! window_texts | grep -q "^Save as PDF" || fail "No opened the save dialog"

step "Print Preview"
xdotool windowactivate --sync "$find_window" key --clearmodifiers alt+v
preview=$(e2e_wait_window "Print Preview: Find" 30) || fail "no print preview"
xdotool windowactivate --sync "$preview" key --clearmodifiers alt+F4
e2e_alive "$quarvel" || fail "Quarvel ended"
echo PASS
