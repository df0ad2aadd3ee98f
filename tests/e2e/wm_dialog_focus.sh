# Under the window manager E2E_WM: the keyboard goes back to the window that
# had it when a dialog or box opened, with its focused control (Font
# dialog -> Analog clock dialog -> Style dialog -> clock; the "LB_ERR" box ->
# Font dialog; a timer's box -> Timer dialog), and a click on the clock while
# a dialog is open brings that dialog forward and leaves it the keyboard. The
# dialogs say they are modal.
source "$(dirname "$0")/lib.sh"
e2e_start_display

write_ini <<'INI'
[Window]
xWindowOrg=20
yWindowOrg=20
xWindowSize=85
yWindowSize=120
[Timer0]
nTimerMin=0
szTimerFile=Pi.wav
szTimerMessage=Tea
[Font]
lf.lfFaceName=Nimbus Roman
lfDial.lfFaceName=No Such Face
INI
e2e_start_clock
clock=$(wait_for_window Zentil) || fail "no clock window"
gone() { [[ -z "$(window_of "$CLOCK_PID" "$1")" ]]; }
# True while a window of the clock with an empty caption has the keyboard:
# the "LB_ERR" box (Qt names it after the program for the window manager).
untitled_box_active() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || return 1
    [[ "$active" != "$clock" && "$(xdotool getwindowpid "$active" 2>/dev/null)" == "$CLOCK_PID" &&
        "$(xprop -id "$active" WM_NAME 2>/dev/null)" == 'WM_NAME(STRING) = ' ]]
}
# expect_keyboard WINDOW WHAT: WINDOW has the keyboard within 5 s and still
# has it a second later (a window manager may hand it on after a moment).
expect_keyboard() {
    wait_until 5 is_active "$1" && sleep 1 && is_active "$1" ||
        fail "$E2E_WM: $2: the keyboard is with $(xdotool getactivewindow getwindowname 2>/dev/null), not $(xdotool getwindowname "$1")"
}
# close_with_escape TITLE WHAT: Esc closes the active window titled TITLE.
close_with_escape() {
    xdotool key Escape
    wait_until 5 gone "$1" || fail "$E2E_WM: $2: Esc did not close $1"
}

style=$(open_from_menu "t t Return" STYLE) || fail "$E2E_WM: the menu's Style command opened no STYLE dialog"
xdotool windowmove --sync "$style" 300 200
xprop -id "$style" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "$E2E_WM: the Style dialog is not marked modal: $(xprop -id "$style" _NET_WM_STATE)"
pass "$E2E_WM: the Style dialog carries _NET_WM_STATE_MODAL"

# Clicks on the disabled clock, on the face and on the digital time: the
# dialog comes forward and keeps the keyboard each time.
for at in "62 80" "40 130" "90 60"; do
    read -r x y <<<"$at"
    xdotool mousemove "$x" "$y" sleep 0.2 click 1
    expect_keyboard "$style" "after a click on the clock at $x,$y"
done
close_with_escape STYLE "after a click on the clock"
expect_keyboard "$clock" "after the Style dialog closed"
pass "$E2E_WM: clicks on the clock leave the keyboard with the Style dialog; Esc closes it and the clock has the keyboard"

style=$(open_from_menu "t t Return" STYLE) || fail "$E2E_WM: no STYLE dialog the second time"
xdotool windowmove --sync "$style" 300 200
xdotool key alt+l
analog=$(wait_for_window "ANALOG CLOCK") || fail "$E2E_WM: Alt+L opened no ANALOG CLOCK dialog"
expect_keyboard "$analog" "the Analog clock dialog opened"
# The dial's face is not on this machine: the Font dialog opens with the "LB_ERR" box.
xdotool key alt+f
wait_until 10 untitled_box_active || fail "$E2E_WM: Alt+F showed no LB_ERR box with the keyboard"
xdotool key Return
font=$(wait_for_window FONT) || fail "$E2E_WM: no FONT dialog after the LB_ERR box"
expect_keyboard "$font" "after the LB_ERR box closed"
pass "$E2E_WM: closing the LB_ERR box gives the keyboard to the Font dialog"
close_with_escape FONT "Font dialog over the Analog clock dialog"
expect_keyboard "$analog" "after the Font dialog closed"
# Its focused control is back too: the Font... button, which the space bar presses.
xdotool key space
wait_until 10 untitled_box_active || fail "$E2E_WM: the space bar after the Font dialog did not press Font... again"
xdotool key Return
wait_for_window FONT >/dev/null || fail "$E2E_WM: no FONT dialog after the second LB_ERR box"
close_with_escape FONT "the second Font dialog"
pass "$E2E_WM: closing the Font dialog gives the keyboard back to the Analog clock dialog, to its Font... button"

close_with_escape "ANALOG CLOCK" "Analog clock dialog"
expect_keyboard "$style" "after the Analog clock dialog closed"
xdotool key alt+f
wait_for_window FONT >/dev/null || fail "$E2E_WM: the Style dialog's Alt+F opened no FONT dialog"
close_with_escape FONT "Font dialog over the Style dialog"
expect_keyboard "$style" "after the Style dialog's Font dialog closed"
xdotool key alt+i
wait_for_window DATE >/dev/null || fail "$E2E_WM: Alt+I opened no DATE dialog"
close_with_escape DATE "Date dialog"
expect_keyboard "$style" "after the Date dialog closed"
close_with_escape STYLE "Style dialog"
expect_keyboard "$clock" "after the Style dialog closed"
pass "$E2E_WM: the Analog clock, Font and Date dialogs give the keyboard back to the Style dialog, the Style dialog to the clock"

# A timer of 0 minutes rings within a second of START, its box over the dialog.
timer=$(open_from_menu "t Return" TIMER) || fail "$E2E_WM: no TIMER dialog"
xdotool windowmove --sync "$timer" 300 200
xdotool key alt+s  # START
box=$(wait_for_window 'Zentil - Timer\(0\)  0 min') || fail "$E2E_WM: the timer rang no box"
expect_keyboard "$box" "the timer's box opened"
xdotool key Return
wait_until 5 gone 'Zentil - Timer\(0\)  0 min' || fail "$E2E_WM: Return did not close the timer's box"
expect_keyboard "$timer" "after the timer's box closed"
close_with_escape TIMER "Timer dialog after the box"
expect_keyboard "$clock" "after the Timer dialog closed"
pass "$E2E_WM: the timer's box gives the keyboard back to the Timer dialog, which Esc then closes"
stop_clock
