# Boxes of events that ring together close in any order: with two alarm
# boxes open, the older one closes at once by keyboard and by a click on its
# OK while the newer stays and its tone goes on; a first box left open two
# minutes does not keep the second alarm of its minute from ringing, nor
# rings anything twice. Each alarm plays a tone of its own pitch, told
# apart on the recording of the sink.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"
source "$(dirname "$0")/tones_lib.sh"

start_sound_server
e2e_start_display
make_tones 6
# Alarms 0 and 1 at 07:00, 2 and 3 at 07:05, 4 and 5 at 07:10, on Mondays.
for i in 0 1 2 3 4 5; do
    printf '[Alarm%d]\nfAlarm=1\nszAlarmFile=tone%d.wav\nnAlarmHour=7\nnAlarmMin=%d\nfAlarmMo=1\nszAlarmMessage=Alarm %d\n' \
        "$i" "$i" $((i / 2 * 5)) "$i"
done | { cat; printf '[Signal]\nfSignal00=0\nfSignal30=0\n'; } | write_ini
set_clock() { shift_clock $(($(date -u -d "2027-03-15 $1" +%s) - $(date +%s))); }
caption() { printf 'Zentil - Alarm\\(%d\\)  07:%02d' "$1" $(($1 / 2 * 5)); }
box_of() { window_of "$CLOCK_PID" "$(caption "$1")"; }
has_box() { [[ -n "$(box_of "$1")" ]]; }
boxes() { xdotool search --all --onlyvisible --pid "$CLOCK_PID" --name '^Zentil - ' 2>/dev/null | wc -l; }
# click_ok INDEX: the left button on the OK of alarm INDEX's box, at the
# bottom right of its client area. A newer box covers that corner of an
# older one, so the box is first brought up by a click on its top left,
# which the newer one leaves free, as a user does.
click_ok() {
    local id X Y WIDTH HEIGHT
    id=$(box_of "$1")
    read -r X Y WIDTH HEIGHT < <(window_geometry "$id")
    xdotool mousemove --window "$id" 8 8 sleep 0.2 click 1 sleep 0.5
    xdotool mousemove --window "$id" $((WIDTH - 53)) $((HEIGHT - 30)) sleep 0.2 click 1
}
# two_boxes FIRST: alarms FIRST and FIRST + 1 ring, the second under the
# first's open box, a second later.
two_boxes() {
    wait_until 10 has_box "$1" || fail "alarm $1 did not ring"
    wait_until 3 has_box $(($1 + 1)) || fail "alarm $(($1 + 1)) did not ring under alarm $1's box"
    sleep 1
}
# older_closed_first FIRST HOW KEYS...: the older box is closed by HOW; it
# is gone at once, the newer one stays and its sound plays on.
older_closed_first() {
    local first=$1 how=$2
    shift 2
    if [[ $how == keyboard ]]; then
        xdotool windowactivate --sync "$(box_of "$first")" key "$@" 2>/dev/null
    else
        click_ok "$first"
    fi
    wait_until 1 eval "! has_box $first" || fail "$how: the older box did not close at once"
    has_box $((first + 1)) || fail "$how: the newer box closed with the older one"
    sleep 1
    playing || fail "$how: the newer box's sound stopped with the older box"
}

set_clock 06:59:57
record_sink "$E2E_TMP/keyboard.raw"
start_shifted_clock
two_boxes 0
older_closed_first 0 keyboard space
click_ok 1
wait_until 2 eval "! has_box 1" || fail "a click on OK did not close the remaining box"
wait_until 3 silent || fail "a sound outlived the boxes"
stop_recording
order=$(tone_order "$E2E_TMP/keyboard.raw" 6)
[[ "$order" == "tone0 tone1" ]] || fail "the older box closed by keyboard: the recording holds $order"
pass "the older of two boxes closed first by Space on its OK: gone at once, the newer's tone went on ($order); the newer closed by a click"

set_clock 07:04:57
record_sink "$E2E_TMP/mouse.raw"
two_boxes 2
older_closed_first 2 mouse
xdotool windowactivate --sync "$(box_of 3)" key Escape 2>/dev/null
wait_until 2 eval "! has_box 3" || fail "Esc did not close the remaining box"
wait_until 3 silent || fail "a sound outlived the boxes"
stop_recording
order=$(tone_order "$E2E_TMP/mouse.raw" 6)
[[ "$order" == "tone2 tone3" ]] || fail "the older box closed by the mouse: the recording holds $order"
pass "the older of two boxes closed first by a click on its OK: gone at once, the newer's tone went on ($order); the newer closed by Esc"

# The first box of 07:10 left open two minutes: the second alarm rings under
# it a second later; once that box is closed the first one's tone is back.
set_clock 07:09:57
record_sink "$E2E_TMP/open.raw"
two_boxes 4
xdotool windowactivate --sync "$(box_of 5)" key Return 2>/dev/null
wait_until 2 eval "! has_box 5" || fail "Return did not close alarm 5's box"
sleep 2
set_clock 07:12:05
sleep 2
has_box 4 || fail "alarm 4's box did not stay open"
(($(boxes) == 1)) || fail "two minutes on, $(boxes) boxes are open instead of alarm 4's alone"
xdotool windowactivate --sync "$(box_of 4)" key Return 2>/dev/null
wait_until 2 eval "! has_box 4" || fail "Return did not close alarm 4's box"
stop_recording
order=$(tone_order "$E2E_TMP/open.raw" 6)
[[ "$order" == "tone4 tone5 tone4" ]] || fail "a box left open two minutes: the recording holds $order"
pass "alarm 4's box left open two minutes: alarm 5 rang under it once, then alarm 4's tone came back ($order)"
stop_clock "after the boxes"
