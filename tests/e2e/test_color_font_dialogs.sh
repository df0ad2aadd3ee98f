# The Color and Font dialogs driven by keyboard alone: Alt+K and Home in
# the red scroll bar turn the clock's background cyan on the screen while
# the dialog is open, and OK and Exit store it; a family typed into the
# Font dialog's list and a spinner step redraw the digital time at once,
# and reach the file. A face that is not installed is reported in a box
# that is on the screen, not under the always-on-top clock.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"

e2e_start_display
write_ini <<'INI'
[Window]
xWindowOrg=100
yWindowOrg=100
xWindowSize=85
yWindowSize=127
[Format]
nWindowMove=0
[Font]
lf.lfFaceName=Nimbus Roman
lf.lfHeight=-30
INI
# One pixel of the clock window as the screen shows it, "R,G,B"; (1, 1) is background.
pixel() {
    import -window "$W" -crop 1x1+1+1 -depth 8 txt:- 2>/dev/null |
        sed -n 's/^0,0: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
pixel_is() { [[ "$(pixel)" == "$1" ]]; }
# The digital time's band at the bottom of the window, as a checksum.
time_band() { import -window "$W" -crop 85x18+0+109 rgb:- 2>/dev/null | md5sum; }
settled_band() { settled time_band; }
exit_by_menu() {
    open_from_menu x || fail "no menu for Exit"
    wait_for_exit "$CLOCK_PID"
    [[ "$EXIT_CODE" == 0 ]] || fail "Exit: exit code $EXIT_CODE"
}

start_frozen_clock
wait_until 5 pixel_is 255,255,255 || fail "the background is $(pixel) at the start, not white"
color=$(open_from_menu c COLOR) || fail "the menu's Color command opened no COLOR dialog"
xdotool windowmove --sync "$color" 400 300
xdotool key alt+k alt+r; xdotool key Home
wait_until 5 pixel_is 0,255,255 || fail "Alt+K, Alt+R, Home: the background is $(pixel), not cyan"
[[ -n "$(window_of "$CLOCK_PID" COLOR)" ]] || fail "the dialog closed"
pass "Alt+K, Alt+R and Home in the red scroll bar turn the background cyan while the dialog is open"
xdotool key alt+o
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" COLOR)" ]]' || fail "Alt+O did not close the dialog"
pixel_is 0,255,255 || fail "after OK the background is $(pixel)"
exit_by_menu
[[ "$(ini_value Color nColorBack)" == 0xffff00 ]] || fail "the file holds nColorBack=$(ini_value Color nColorBack)"
pass "after OK and Exit the file holds nColorBack=0xffff00"

start_frozen_clock
before=$(settled_band)
style=$(open_from_menu "t t Return" STYLE) || fail "the menu's Style command opened no STYLE dialog"
xdotool windowmove --sync "$style" 400 300
xdotool key alt+f
font=$(wait_for_window FONT) || fail "Alt+F opened no FONT dialog"
wait_until 5 is_active "$font" || fail "the FONT dialog did not take the focus"
xdotool windowmove --sync "$font" 500 200
# The group's mnemonic reaches the list (the face field is no tab stop); typing selects by prefix.
xdotool key alt+f
xdotool type --delay 50 p052
wait_until 5 eval '[[ "$(time_band)" != "$before" ]]' || fail "choosing P052 in the list left the digital time as it was"
face=$(settled_band)
pass "Alt+F and typing p052 in the list redraw the digital time in that family at once"
xdotool key alt+s Up Up Up Up Up Up
wait_until 5 eval '[[ "$(time_band)" != "$face" ]]' || fail "six spinner steps left the digital time as it was"
pass "Alt+S and six Up steps redraw the digital time larger at once"
xdotool key alt+o
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" FONT)" ]]' || fail "Alt+O did not close the Font dialog"
xdotool windowactivate --sync "$style" key alt+o 2>/dev/null
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" STYLE)" ]]' || fail "Alt+O did not close the Style dialog"
exit_by_menu
[[ "$(ini_value Font lf.lfFaceName)" == P052 && "$(ini_value Font lf.lfHeight)" == -36 ]] ||
    fail "the file holds lf.lfFaceName=$(ini_value Font lf.lfFaceName), lf.lfHeight=$(ini_value Font lf.lfHeight)"
pass "after OK, OK and Exit the file holds lf.lfFaceName=$(ini_value Font lf.lfFaceName) and lf.lfHeight=-36"

# A face that is not installed: the box comes before the dialog is shown and
# must stand over the clock, where a person sees it.
write_ini <<'INI'
[Window]
xWindowOrg=100
yWindowOrg=100
xWindowSize=85
yWindowSize=127
[Format]
nWindowMove=0
[Font]
lf.lfFaceName=No Such Face
INI
start_frozen_clock
style=$(open_from_menu "t t Return" STYLE) || fail "no STYLE dialog after the restart"
xdotool windowmove --sync "$style" 400 300
xdotool key alt+f
box_is_shown() {
    local box
    box=$(xdotool getactivewindow 2>/dev/null) || return 1
    [[ "$box" != "$style" && "$box" != "$W" && "$(xdotool getwindowname "$box")" == Zentil ]] || return 1
    # What the screen shows where the box is, against the box's own picture.
    local at
    at=$(xwininfo -id "$box" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                   /Width:/ { w = $NF } /Height:/ { print w "x" $NF "+" x "+" y }')
    [[ "$(import -window root -crop "$at" rgb:- 2>/dev/null | md5sum)" == \
       "$(import -window "$box" rgb:- 2>/dev/null | md5sum)" ]]
}
wait_until 5 box_is_shown || fail "the LB_ERR box is not on the screen (under the clock?)"
pass "a face that is not installed is reported in a box over the clock, before the dialog shows"
xdotool key Return
font=$(wait_for_window FONT) || fail "no FONT dialog after the box"
wait_until 5 is_active "$font" || fail "the FONT dialog did not take the focus after the box"
xdotool key Escape
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" FONT)" ]]' || fail "Esc did not close the Font dialog"
stop_clock
