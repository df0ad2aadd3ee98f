# An alarm or timer whose second passes while the clock cannot look (its
# process stopped, as a suspend or a debugger does, or the wall clock set
# forward over it) rings as soon as the clock runs again: the box comes at
# once after the resume or the jump, not at a later check or never, and its
# sound plays.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"

start_sound_server
e2e_start_display
write_ini <<'INI'
[Alarm0]
fAlarm=1
szAlarmFile=Pi.wav
nAlarmHour=7
nAlarmMin=30
fAlarmMo=1
szAlarmMessage=Held up
[Alarm1]
fAlarm=1
szAlarmFile=Pi.wav
nAlarmHour=8
nAlarmMin=0
fAlarmMo=1
szAlarmMessage=Jumped over
[Timer0]
nTimerMin=1
szTimerFile=Pi.wav
[Signal]
fSignal00=0
fSignal30=0
INI

# Seconds since THEN, in hundredths.
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }
# held_up SECONDS: the clock's process stopped for that long, then resumed;
# RESUMED is the instant it runs again.
held_up() {
    kill -STOP "$CLOCK_PID"
    sleep "$1"
    kill -CONT "$CLOCK_PID"
    RESUMED=$(now)
}
has_box() { [[ -n "$(window_of "$CLOCK_PID" "$1")" ]]; }
no_box() { ! has_box "$1"; }
# rings_at_once CAPTION WHAT [LIMIT]: the box follows RESUMED within LIMIT
# seconds (two unless given) and its sound plays; then the box is closed and
# the sound stops. On an idle machine the box comes within a few tenths; the
# limit leaves room for a machine busy enough to hold up the clock and the
# polls that look for the box by a second, yet a clock that rang only at its
# next minute's check, or never, still fails. The sound is asked for before
# the box opens, but the sound layer takes a while to make a stream (seconds
# for the first sound, which loads the audio module), as it does for an alarm
# on time: it is given 3 s.
rings_at_once() {
    local box delay limit=${3:-2.0}
    wait_until 5 has_box "$1" || fail "$2: no box \"$1\""
    delay=$(since "$RESUMED")
    within 0 "$limit" "$delay" || fail "$2: the box came $delay s after the resume (limit $limit s)"
    wait_until 3 playing || fail "$2: no sound within 3 s"
    pass "$2: the box \"$1\" $delay s after the resume, the sound stream $(since "$RESUMED") s after"
    box=$(window_of "$CLOCK_PID" "$1")
    xdotool windowactivate --sync "$box" key Return 2>/dev/null
    wait_until 5 no_box "$1" || fail "$2: the box did not close"
    wait_until 5 silent || fail "$2: the sound outlived the box"
}

echo "+0" >"$E2E_TMP/offset"
set_clock 07:20:00
start_shifted_clock
sleep 1

# Stopped from 07:29:58.x to 07:30:02.x.
set_clock 07:29:58
sleep 0.5
held_up 4
rings_at_once 'Zentil - Alarm\(0\)  07:30' "stopped across the alarm's second"

# Timer 0 started for a minute, 55 s of it skipped by setting the clock on:
# it runs out 6 s after START, while the process is stopped.
dialog=$(open_from_menu "t Return" TIMER) || fail "no TIMER dialog"
xdotool windowmove --sync "$dialog" 400 300
xdotool key alt+m Return  # Enter in the minutes box presses START
started=$(now)
offset=$(tr -d '+' <"$E2E_TMP/offset")
shift_clock $((offset + 55))
sleep "$(awk -v a="$started" -v b="$(now)" 'BEGIN { d = 4 - (b - a); printf "%.2f", (d > 0 ? d : 0) }')"
is_gone "$CLOCK_PID" && fail "the clock ended"
no_box 'Zentil - Timer\(0\)  1 min' || fail "the timer rang before its end"
held_up 4
rings_at_once 'Zentil - Timer\(0\)  1 min' "stopped across the timer's end"
xdotool windowactivate --sync "$dialog" key Escape 2>/dev/null
wait_until 5 no_box TIMER || fail "Esc did not close the Timer dialog"

# The wall clock set from 07:59:40 to 08:00:20: alarm 1's minute is jumped over.
set_clock 07:59:40
sleep 1
set_clock 08:00:20
RESUMED=$(now)
# A faked clock's setting gives the kernel's notice no word: the clock sees
# it at its next tick, the next whole second (the faked clock keeps the real
# one's fraction), and the box must follow that tick as it follows a resume.
limit=$(awk -v t="$RESUMED" 'BEGIN { printf "%.2f", (int(t) + 1 - t) + 2.0 }')
rings_at_once 'Zentil - Alarm\(1\)  08:00' "the clock set forward over the alarm" "$limit"

# Set back within the minute it rang in: no second ring.
set_clock 08:00:05
sleep 2
no_box 'Zentil - Alarm\(1\)  08:00' || fail "set back within its minute, the alarm rang again"
pass "set back from 08:00:2x to 08:00:05: no second ring"
stop_clock "after the missed alarms"
