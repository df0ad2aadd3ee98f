# The Timer dialog driven by keyboard alone, as a person would: the menu,
# Alt+M, the minutes, Enter for START. The date line turns into the
# countdown, the timer rings on time, and the minutes are in the file after
# Exit and in the dialog after a restart, and a log-out with the dialog
# open saves what it stored.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"

e2e_start_display
write_ini <<'INI'
[Timer0]
nTimerMin=7
szTimerFile=Pi.wav
szTimerMessage=Tea is ready
INI
# The date line's band of the clock window (the top sixth of the default
# window), as a checksum of its pixels.
date_band() { import -window "$(window_of "$CLOCK_PID" Zentil)" -crop 85x18+0+0 rgb:- 2>/dev/null | md5sum; }

start_shifted_clock
dialog=$(open_from_menu "t Return" TIMER) || fail "the menu's Timer command opened no TIMER dialog"
pass "Shift+F10, T, Enter opens the TIMER dialog"

xdotool windowmove --sync "$dialog" 400 300  # off the small clock, to watch it
date_line=$(date_band)
xdotool key alt+m
xdotool type 1
xdotool key Return
started=$(now)
wait_until 5 eval '[[ "$(date_band)" != "$date_line" ]]' || fail "START did not turn the date line into the countdown"
first=$(date_band)
wait_until 3 eval '[[ "$(date_band)" != "$first" ]]' || fail "the countdown stands still"
pass "Alt+M, 1, Enter starts timer 0: the date line counts down behind the open dialog"

shift_clock 55  # 55 s on: the minute and one second end 6 s later
box=$(wait_for_window 'Zentil - Timer\(0\)  1 min') || fail "no timer box within 20 s"
delay=$(awk -v a="$started" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }')
within 4.8 7.5 "$delay" || fail "the box came $delay s after START, due 61 s (55 shifted) later"
pass "the box \"Zentil - Timer(0)  1 min\" opens on time ($delay s after START, 55 s shifted) behind the open dialog"
xdotool windowactivate --sync "$box" key Return 2>/dev/null
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" "Zentil - Timer\\(0\\)  1 min")" ]]' || fail "the box did not close"
xdotool windowactivate --sync "$dialog" key alt+o 2>/dev/null
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" TIMER)" ]]' || fail "Alt+O did not close the dialog"
open_from_menu x || fail "no menu for Exit"  # E&xit
wait_for_exit "$CLOCK_PID"
[[ "$EXIT_CODE" == 0 ]] || fail "Exit: exit code $EXIT_CODE"
[[ "$(ini_value Timer0 nTimerMin)" == 1 ]] || fail "the file holds nTimerMin=$(ini_value Timer0 nTimerMin), not 1"
[[ "$(ini_value Timer0 szTimerMessage)" == "Tea is ready" ]] || fail "the message changed"
pass "after Exit the file holds nTimerMin=1"

# The restarted dialog shows 1: End after Alt+M and a 2 make it 12, which
# START stores; a log-out (SIGTERM) with the dialog still open saves it.
start_shifted_clock
dialog=$(open_from_menu "t Return" TIMER) || fail "no TIMER dialog after the restart"
xdotool key alt+m End
xdotool type 2
xdotool key Return
sleep 0.5
stop_clock "SIGTERM with the dialog open"
[[ "$(ini_value Timer0 nTimerMin)" == 12 ]] || fail "the minutes box did not show 1 after the restart (stored $(ini_value Timer0 nTimerMin))"
ini_complete || fail "SIGTERM with the dialog open: the settings file is incomplete"
pass "after a restart the dialog shows 1; SIGTERM with the dialog open saves what it stored and exits 0"
