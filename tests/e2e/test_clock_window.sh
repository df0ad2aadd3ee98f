# The real clock under Xvfb + openbox: where its window appears, that it is
# above other windows, and that Exit from the context menu and each ending
# signal (SIGTERM, SIGHUP, SIGINT) write the whole settings file and end with
# exit code 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"
e2e_start_display

# 1. No settings file: 85 × 120 at the work area's top-left corner, top-most;
#    the rectangle is written at creation.
e2e_start_clock
W=$(wait_for_window Zentil) || fail "no clock window"
expect_geometry "0 0 85 120" "first start"
expect_states yes no "first start, icon mode 0"
pass "first start: 85x120 at the top-left corner, above other windows"

# 2. SIGTERM, as a desktop sends at log-out, SIGHUP, as a closed terminal
#    sends, and SIGINT (Ctrl+C): everything saved, exit code 0.
for signal in TERM HUP INT; do
    if [[ $signal != TERM ]]; then
        rm -f "$INI"
        e2e_start_clock
        wait_for_window Zentil >/dev/null || fail "SIG$signal: no clock window"
    fi
    stop_clock "SIG$signal" "$signal"
    ini_complete || fail "SIG$signal: the settings file is incomplete: $(cat "$INI")"
    [[ "$(ini_value Window yWindowSize)" == 120 ]] || fail "SIG$signal: the window size was not saved"
    pass "SIG$signal saves every setting and exits 0"
done

# 3. A stored rectangle is where the window appears; Exit from the menu saves and ends.
start_clock_with $'xWindowOrg=300\nyWindowOrg=200\nxWindowSize=150\nyWindowSize=210' \
    $'fTopMost=0\nnWindowMove=0\nnIconDisplay=2'
expect_geometry "300 200 150 210" "a stored rectangle"
expect_states no yes "fTopMost 0, icon mode 2"
pass "stored rectangle, band and icon mode are applied"

before=$(windows_of "$CLOCK_PID" | wc -l)
xdotool mousemove 350 280 click 3
wait_until 5 eval '(( $(windows_of "$CLOCK_PID" | wc -l) > before ))' || fail "the context menu did not open"
xdotool key x
wait_for_exit "$CLOCK_PID"
[[ "$EXIT_CODE" == 0 ]] || fail "Exit: exit code $EXIT_CODE"
ini_complete || fail "Exit: the settings file is incomplete"
[[ "$(ini_value Window xWindowOrg) $(ini_value Format fTopMost) $(ini_value Format nIconDisplay)" == "300 0 2" ]] ||
    fail "Exit: wrong values saved"
pass "E&xit from the context menu saves every setting and exits 0"

# 4. Shift+F10 opens the menu at the client area's corner; Escape closes it
#    without a command. Alt+F4 then closes the clock like Exit.
e2e_start_clock
W=$(wait_for_window Zentil) || fail "no clock window for the keyboard"
xdotool windowactivate --sync "$W" 2>/dev/null || xdotool windowfocus --sync "$W"
before=$(windows_of "$CLOCK_PID" | wc -l)
xdotool key shift+F10
wait_until 5 eval '(( $(windows_of "$CLOCK_PID" | wc -l) > before ))' || fail "Shift+F10 opened no menu"
menu=$(windows_of "$CLOCK_PID" | grep -vx "$W" | head -n1)
read -r mx my _ _ < <(window_geometry "$menu")
[[ "$mx $my" == "300 200" ]] || fail "the menu opened at $mx,$my, not at the client corner 300,200"
xdotool key Escape
wait_until 5 eval '(( $(windows_of "$CLOCK_PID" | wc -l) == before ))' || fail "Escape left the menu open"
kill -0 "$CLOCK_PID" || fail "Escape ended the clock"
pass "Shift+F10 opens the menu at the client corner, Escape closes it"
xdotool windowactivate --sync "$W" 2>/dev/null || xdotool windowfocus --sync "$W"
xdotool key alt+F4
wait_for_exit "$CLOCK_PID"
[[ "$EXIT_CODE" == 0 ]] || fail "Alt+F4: exit code $EXIT_CODE"
ini_complete || fail "Alt+F4: the settings file is incomplete"
pass "Alt+F4 saves every setting and exits 0"

# 5. A SIGTERM while the About box is open still saves everything and ends with 0.
e2e_start_clock
W=$(wait_for_window Zentil) || fail "no clock window for the About box"
xdotool mousemove 350 280 click 3
wait_until 5 eval '(( $(windows_of "$CLOCK_PID" | wc -l) > 1 ))' || fail "the context menu did not open"
xdotool key b
wait_until 5 eval '[[ -n "$(windows_of "$CLOCK_PID" | grep -vx "$W")" ]]' || fail "no About box"
sed -i '/^\[Font\]/,$d' "$INI"  # so that only a full save can make it complete again
stop_clock "SIGTERM with the About box open"
ini_complete || fail "SIGTERM with the About box open: the settings file is incomplete"
pass "SIGTERM inside the About box's loop saves every setting and exits 0"
