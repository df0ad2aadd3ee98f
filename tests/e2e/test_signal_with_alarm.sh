# The full-hour signal is struck whole in an alarm's minute and while a box
# is open: with alarm 0 at 07:00 all seven strokes sound first and the
# alarm's tone follows them; a box of 06:59 closed at 07:00:05, during the
# strokes, cuts none of them short. The strokes are a short blip of their
# own pitch, counted on the recording of the sink.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"
source "$(dirname "$0")/tones_lib.sh"

start_tone_test 1

# signal_and_alarm HOUR MINUTE: alarm 0 at that time on every weekday with
# tone 0, and the full-hour signal striking the hour every 2 s.
signal_and_alarm() {
    { tone_alarm 0 "$1" "$2"; printf '[Signal]\nfSignal00=1\nfSignal00Repeat=1\nnSignal00Interval=1\n'
      printf 'szSignal00File=stroke.wav\nfSignal30=0\n'; } | write_ini
}
# close CAPTION: Return on the box.
close() {
    local box
    box=$(window_of "$CLOCK_PID" "$1")
    [[ -n "$box" ]] || fail "no box \"$1\" to close"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null
    wait_until 3 eval "[[ -z \"\$(window_of $CLOCK_PID '$1')\" ]]" || fail "Return did not close \"$1\""
}

# --- Alarm 0 at 07:00, in the signal's own second.
signal_and_alarm 7 0
set_clock 06:59:56
record_tones
start_shifted_clock
wait_for_window 'Zentil - Alarm\(0\)  07:00' >/dev/null || fail "no box for the 07:00 alarm"
sleep 20  # seven strokes over 12 s, then the alarm's tone
close 'Zentil - Alarm\(0\)  07:00'
wait_until 5 silent || fail "a sound outlived the box"
heard_in_order "an alarm in the signal's second" stroke stroke stroke stroke stroke stroke stroke tone0
pass "alarm 07:00 with the full-hour signal: its box at once, all 7 strokes, then its tone ($HEARD)"
stop_clock "after the alarm of 07:00"

# --- Alarm 0 at 06:59, its box closed at 07:00:05 while the strokes go on.
signal_and_alarm 6 59
set_clock 06:58:58
record_tones
start_shifted_clock
wait_for_window 'Zentil - Alarm\(0\)  06:59' >/dev/null || fail "no box for the 06:59 alarm"
sleep 1
set_clock 06:59:57  # on in its minute: 07:00 comes 3 s later
sleep 8
close 'Zentil - Alarm\(0\)  06:59'
sleep 12
heard_in_order "a box closed during the strokes" tone0 stroke stroke stroke stroke stroke stroke stroke
pass "the 06:59 box closed at 07:00:05: all 7 strokes still sound ($HEARD)"
stop_clock "after the alarm of 06:59"
