# On a 16-bit (5-6-5) display the background colour is snapped to the one the
# screen shows: the settings file holds the shown colour from the start and
# keeps it through the save at the end and the next start, and the window's
# background shows exactly that colour.
E2E_SCREEN=1024x768x16
source "$(dirname "$0")/lib.sh"

# The colour of pixel X Y of WINDOW as #rrggbb.
pixel_of() {
    import -window "$1" "$E2E_TMP/window.png" 2>/dev/null &&
        convert "$E2E_TMP/window.png" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1
}

e2e_start_display
write_ini <<'INI'
[Window]
xWindowOrg=100
yWindowOrg=100
xWindowSize=200
yWindowSize=300
[Color]
nColorBack=0x123456
INI

e2e_start_clock
W=$(wait_for_window Zentil) || fail "no clock window"
# Red 0x56 and blue 0x12 keep 5 bits, green 0x34 6 bits.
wait_until 5 ini_is Color nColorBack 0x103452 ||
    fail "the loaded background was written as $(ini_value Color nColorBack), not 0x103452"
shown_is() { [[ "$(pixel_of "$W" 2 2)" == "#523410" ]]; }
wait_until 5 shown_is || fail "the window's background shows $(pixel_of "$W" 2 2), not #523410"
pass "0x123456 on a 16-bit display is stored as the shown 0x103452"

stop_clock "the first start"
[[ "$(ini_value Color nColorBack)" == 0x103452 ]] || fail "the end saved $(ini_value Color nColorBack)"
e2e_start_clock
W=$(wait_for_window Zentil) || fail "no clock window at the second start"
wait_until 5 shown_is || fail "the second start shows $(pixel_of "$W" 2 2), not #523410"
[[ "$(ini_value Color nColorBack)" == 0x103452 ]] || fail "the second start wrote $(ini_value Color nColorBack)"
stop_clock "the second start"
pass "the shown colour stays as it is through the save and the next start"
