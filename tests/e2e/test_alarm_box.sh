# An alarm set in the settings file a minute ahead opens its box, titled
# with the alarm's index and time, within about a second of the minute; the
# clock keeps ticking and drawing inside the box's loop; OK closes it and the
# clock runs on.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"

e2e_start_display
write_alarm_ini 7 30 'Tea <b>now</b>'
started=$(now)
start_clock_at "2027-03-15 07:29:56"   # the minute comes 4 s after start
wait_for_window Zentil >/dev/null || fail "the clock window did not appear"

box=$(wait_for_window 'Zentil - Alarm\(0\)  07:30') || fail "no alarm box within 10 s"
delay=$(awk -v a="$started" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }')
within 3.9 5.0 "$delay" || fail "the box came $delay s after start, the minute at 4 s"
pass "alarm box \"Zentil - Alarm(0)  07:30\" after $delay s (the minute at 4 s)"

no_alarm_box() { [[ -z "$(xdotool search --onlyvisible --name '^Zentil - Alarm' 2>/dev/null)" ]]; }
# The face as the X server has it, as a checksum.
face() { xwd -silent -id "$clock" 2>/dev/null | md5sum; }
clock=$(window_of "$CLOCK_PID" Zentil)
xdotool windowmove --sync "$box" 600 400   # the box opens over the small clock
sleep 0.3
first=$(face)
sleep 1.5
[[ "$(face)" != "$first" ]] || fail "the face stood still while the box was open"
pass "the face moves on while the box is open"

xdotool windowactivate --sync "$box" key Return 2>/dev/null
wait_until 5 no_alarm_box ||
    fail "the box did not close on Return"
is_gone "$CLOCK_PID" && fail "the clock ended with the box"
[[ -n "$(window_of "$CLOCK_PID" Zentil)" ]] || fail "the clock window is gone"
pass "OK closed the box; the clock runs on"
