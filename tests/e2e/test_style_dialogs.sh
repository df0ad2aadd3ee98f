# The Style and Analog clock dialogs driven by keyboard alone, with the
# clock's time frozen so that its picture can be compared pixel for pixel:
# the window's height follows the date line at once and reaches the file;
# the round window takes the ellipse's shape; the Up key in the hour-width
# field widens the hour hand on the screen; CANCEL in both dialogs brings
# back the first picture.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"
source "$(dirname "$0")/alarm_lib.sh"

e2e_start_display
start_behind_window
write_ini <<'INI'
[Window]
xWindowOrg=100
yWindowOrg=100
xWindowSize=85
yWindowSize=127
[Format]
nWindowMove=0
[Color]
nColorBack=0x00ffff
INI
picture() { import -window "$W" rgb:- 2>/dev/null | md5sum; }
# A window mapped but not painted yet shows what was behind it, and on a busy
# machine it may show that long enough to look settled: the clock's yellow
# background at its left edge (inside the round window too), a colour that
# xlogo has not, says it is painted.
painted() { [[ "$(import -window "$W" -crop 1x1+1+42 -depth 8 txt:- 2>/dev/null)" == *"#FFFF00"* ]]; }
settled_picture() { settled picture; }
height_is() { [[ "$(window_geometry "$W" | cut -d' ' -f4)" == "$1" ]]; }
# The window under the pointer is the window manager's frame round the clock.
round_shape() {
    local clock
    clock=$(window_at 142 142)
    [[ "$clock" != "$BEHIND" && "$(window_at 102 102)" == "$BEHIND" && "$(window_at 142 101)" == "$clock" ]]
}
rectangular_shape() { [[ "$(window_at 102 102)" == "$(window_at 142 142)" ]]; }

start_frozen_clock
expect_geometry "100 100 85 127" "start"
BEHIND=$(window_at 300 400)
style=$(open_from_menu "t t Return" STYLE) || fail "the menu's Style command opened no STYLE dialog"
xdotool windowmove --sync "$style" 400 300
xdotool key alt+d
wait_until 5 height_is 106 || fail "the date line off: the window is $(window_geometry "$W"), not 106 tall"
pass "Alt+D switches the date line off: the window is 106 tall at once"
xdotool key Return
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" STYLE)" ]]' || fail "Enter did not close the dialog"
open_from_menu x || fail "no menu for Exit"
wait_for_exit "$CLOCK_PID"
[[ "$EXIT_CODE" == 0 ]] || fail "Exit: exit code $EXIT_CODE"
[[ "$(stored_rect)" == "100 100 85 106" && "$(ini_value Format fDigitalDate)" == 0 ]] ||
    fail "after Exit the file holds $(stored_rect), fDigitalDate=$(ini_value Format fDigitalDate)"
pass "after OK and Exit the file holds the 106-pixel height and fDigitalDate=0"

start_frozen_clock
expect_geometry "100 100 85 106" "restart"
wait_until 10 painted || fail "the restarted clock's window was not painted"
first=$(settled_picture)
style=$(open_from_menu "t t Return" STYLE) || fail "no STYLE dialog after the restart"
xdotool windowmove --sync "$style" 400 300
xdotool key alt+r
wait_until 5 round_shape || fail "Alt+R: the window did not take the ellipse's shape"
wait_until 5 height_is 85 || fail "the round window is $(window_geometry "$W"), not 85 tall"
pass "Alt+R makes the window round: 85 x 85, its corner belongs to the window behind"
wait_until 10 painted || fail "the round window was not painted"
round=$(settled_picture)
analog=$(xdotool key alt+l; wait_for_window "ANALOG CLOCK") || fail "Alt+L opened no ANALOG CLOCK dialog"
xdotool windowmove --sync "$analog" 500 200
wait_until 5 is_active "$analog" || fail "the ANALOG CLOCK dialog did not take the focus"
xdotool key alt+w Up Up Up Up
wait_until 5 eval '[[ "$(picture)" != "$round" ]]' || fail "the Up key in the hour width did not change the hand"
pass "Alt+W and the Up key widen the hour hand on the screen at once"
xdotool key Escape
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" "ANALOG CLOCK")" ]]' || fail "Esc did not close the Analog clock dialog"
wait_until 5 eval '[[ "$(picture)" == "$round" ]]' || fail "CANCEL in the Analog clock dialog left another picture"
xdotool windowactivate --sync "$style" key Escape 2>/dev/null
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" STYLE)" ]]' || fail "Esc did not close the Style dialog"
wait_until 5 rectangular_shape || fail "CANCEL left the window round"
wait_until 5 eval '[[ "$(picture)" == "$first" ]]' || fail "CANCEL in both dialogs did not bring back the first picture"
expect_geometry "100 100 85 106" "after CANCEL"
pass "CANCEL in both dialogs brings back the rectangular window and its first picture pixel for pixel"
stop_clock
