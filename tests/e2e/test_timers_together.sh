# Timers that run out together all ring, one a second in timer order: five
# one-minute timers started in the same second give five boxes, the first
# closed after 5 s under the others; two timers a second apart ring each in
# its own second under the first one's box. When the newest box is closed,
# the newest one still open sounds again. Each timer plays a tone of its own
# pitch, told apart on the recording of the sink.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"
source "$(dirname "$0")/tones_lib.sh"

start_tone_test 5
for i in 0 1 2 3 4; do printf '[Timer%d]\nnTimerMin=1\nszTimerFile=tone%d.wav\nszTimerMessage=Timer %d\n' "$i" "$i" "$i"; done |
    write_ini
caption() { printf 'Zentil - Timer\\(%d\\)  1 min' "$1"; }
has_box() { [[ -n "$(window_of "$CLOCK_PID" "$(caption "$1")")" ]]; }
# close INDEX: Return on timer INDEX's box, which is gone at once.
close() {
    xdotool windowactivate --sync "$(window_of "$CLOCK_PID" "$(caption "$1")")" key Return 2>/dev/null
    wait_until 3 eval "! has_box $1" || fail "Return did not close Timer($1)'s box"
}
# start_timers INDEX...: opens the Timer dialog and STARTs each timer, the
# first in a new second; the dialog ends with OK. The clock is then set 55 s
# on, so that the timers run out 6 s after their START.
start_timers() {
    local dialog keys=() i offset
    dialog=$(open_from_menu "t Return" TIMER) || fail "no TIMER dialog"
    for i in "$@"; do keys+=("alt+$i" alt+s); done
    early_in_a_second
    xdotool key "${keys[@]}"
    xdotool key alt+o
    wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" TIMER)" ]]' || fail "OK did not close the Timer dialog"
    offset=$(tr -d '+' <"$E2E_TMP/offset")
    shift_clock $((offset + 55))
}

set_clock 10:00:00
start_shifted_clock
sleep 1

# --- Five timers of one second.
record_tones
start_timers 0 1 2 3 4
wait_until 10 has_box 0 || fail "timer 0 did not ring"
first=$(now)
for i in 1 2 3 4; do
    wait_until 3 has_box "$i" || fail "timer $i did not ring within 3 s of the one before"
    for ((j = i + 1; j < 5; j++)); do ! has_box "$j" || fail "Timer($j) rang before Timer($i)"; done
done
spread=$(awk -v a="$first" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }')
sleep "$(awk -v a="$first" -v b="$(now)" 'BEGIN { d = 5 - (b - a); printf "%.2f", (d > 0 ? d : 0) }')"
close 0
for i in 1 2 3 4; do has_box "$i" || fail "closing Timer(0) took Timer($i) with it"; done
sleep 1
for i in 4 3 2 1; do close "$i"; sleep 1; done
wait_until 5 silent || fail "a sound outlived the boxes"
heard_in_order "five timers" tone0 tone1 tone2 tone3 tone4 tone3 tone2 tone1
pass "five timers of one second: boxes Timer(0) to Timer(4) in order within $spread s, Timer(0) closed first under the rest; tones $HEARD"

# --- Two timers a second apart.
record_tones
dialog=$(open_from_menu "t Return" TIMER) || fail "no TIMER dialog"
early_in_a_second
xdotool key alt+0 alt+s
sleep 1
xdotool key alt+1 alt+s alt+o
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" TIMER)" ]]' || fail "OK did not close the Timer dialog"
shift_clock $(($(tr -d '+' <"$E2E_TMP/offset") + 55))
wait_until 10 has_box 0 || fail "timer 0 did not ring"
wait_until 3 has_box 1 || fail "timer 1 did not ring under timer 0's box"
sleep 2
close 1
sleep 1
close 0
wait_until 5 silent || fail "a sound outlived the boxes"
heard_in_order "two timers" tone0 tone1 tone0
pass "two timers a second apart: Timer(1) rang under Timer(0)'s open box; tones $HEARD"
stop_clock "after the timers"
