# Alarms that come due together all ring, once each, in time order: ten
# alarms of one minute give ten boxes one a second, each with its own tone,
# while the older boxes are closed under the newer ones and no box lies on
# another; after a stall over two alarms of different minutes the earlier
# minute's rings first. Each alarm plays a tone of its own pitch, so the
# recording of the sink tells which one sounded.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"
source "$(dirname "$0")/tones_lib.sh"

start_tone_test 10

caption() { printf 'Zentil - Alarm\\(%d\\)  %s' "$1" "$2"; }

# --- Ten alarms at 07:00, each box closed 3 s after it appeared.
{ for i in 0 1 2 3 4 5 6 7 8 9; do tone_alarm "$i" 7 0; done; no_signal; } | write_ini
record_tones
start_clock_at "2027-03-15 06:59:56"
wait_for_window Zentil >/dev/null || fail "the clock window did not appear"

declare -A shown_at=() box_of=()
next=0 closed=0 overlaps=0 deadline=$(($(date +%s) + 30))
while ((closed < 10)); do
    (($(date +%s) < deadline)) || fail "after 30 s: $next boxes shown, $closed closed"
    if ((next < 10)); then
        id=$(window_of "$CLOCK_PID" "$(caption "$next" 07:00)")
        if [[ -n "$id" ]]; then
            shown_at[$next]=$(now)
            box_of[$next]=$id
            next=$((next + 1))
        fi
    fi
    # No later box before its turn.
    for ((j = next + 1; j < 10; j++)); do
        [[ -z "$(window_of "$CLOCK_PID" "$(caption "$j" 07:00)")" ]] || fail "Alarm($j) came before Alarm($next)"
    done
    # The boxes open now, each at its own place.
    places=$(for ((j = closed; j < next; j++)); do window_geometry "${box_of[$j]}" | cut -d' ' -f1,2; done)
    [[ -z "$(sort <<<"$places" | uniq -d)" ]] || overlaps=$((overlaps + 1))
    if ((closed < next)) && within 3 1000 "$(awk -v a="${shown_at[$closed]}" -v b="$(now)" 'BEGIN { print b - a }')"; then
        xdotool windowactivate --sync "${box_of[$closed]}" key Return 2>/dev/null
        wait_until 3 eval "[[ -z \"\$(window_of $CLOCK_PID '$(caption "$closed" 07:00)')\" ]]" ||
            fail "Return did not close Alarm($closed) (boxes open: $closed to $((next - 1)))"
        closed=$((closed + 1))
    fi
    sleep 0.1
done
((overlaps == 0)) || fail "two open boxes lay at the same place ($overlaps looks)"
pass "ten boxes Alarm(0) to Alarm(9) in order, each closed 3 s after it appeared, older ones under newer ones; no two at one place"
wait_until 5 silent || fail "a sound outlived the last box"
sleep 0.5
heard_in_order "ten alarms" tone0 tone1 tone2 tone3 tone4 tone5 tone6 tone7 tone8 tone9
pass "the recording holds each alarm's tone once, in alarm order: $HEARD"
stop_clock "after ten alarms"

# --- Stopped across alarm 3 (07:00) and alarm 1 (07:01): 07:00 rings first.
{ tone_alarm 3 7 0; tone_alarm 1 7 1; no_signal; } | write_ini
set_clock 06:59:30
start_shifted_clock
# The first sound loads the audio module, which can take longer than the
# second that a ring after a stall may have to itself: the Timer dialog's
# Test plays one first.
open_from_menu "t Return" TIMER >/dev/null || fail "no TIMER dialog"
xdotool key alt+t
sleep 1
xdotool key Escape
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" TIMER)" ]]' || fail "Esc did not close the Timer dialog"
wait_until 5 silent || fail "the Test sound went on"
record_tones
kill -STOP "$CLOCK_PID"
set_clock 07:01:30
sleep 1
early_in_a_second  # the next second, and ring, a whole second after the first
kill -CONT "$CLOCK_PID"
first=$(wait_for_window "$(caption 3 07:00)") || fail "no box for alarm 3 after the stall"
[[ -z "$(window_of "$CLOCK_PID" "$(caption 1 07:01)")" ]] || fail "alarm 1 (07:01) rang before alarm 3 (07:00)"
second=$(wait_for_window "$(caption 1 07:01)") || fail "no box for alarm 1 after the stall"
sleep 1.5
xdotool windowactivate --sync "$second" key Return 2>/dev/null
sleep 1
xdotool windowactivate --sync "$first" key Return 2>/dev/null
wait_until 5 silent || fail "a sound outlived the boxes"
sleep 0.5
heard_in_order "after the stall" tone3 tone1 tone3
pass "after the stall: Alarm(3) 07:00 first, then Alarm(1) 07:01 under it; tones $HEARD (alarm 3's back once alarm 1's box closed)"
stop_clock "after the stall"
