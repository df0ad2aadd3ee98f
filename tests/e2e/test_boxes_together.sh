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

start_tone_test 6
# Alarms 0 and 1 at 07:00, 2 and 3 at 07:05, 4 and 5 at 07:10.
{ for i in 0 1 2 3 4 5; do tone_alarm "$i" 7 $((i / 2 * 5)); done; no_signal; } | write_ini
caption() { printf 'Zentil - Alarm\\(%d\\)  07:%02d' "$1" $(($1 / 2 * 5)); }
box_of() { window_of "$CLOCK_PID" "$(caption "$1")"; }
has_box() { [[ -n "$(box_of "$1")" ]]; }
boxes() { xdotool search --all --onlyvisible --pid "$CLOCK_PID" --name '^Zentil - ' 2>/dev/null | wc -l; }
# close_box INDEX HOW: alarm INDEX's box closed by the key HOW, or by a click
# on its OK (HOW "click") at the bottom right of its client area. A newer
# box covers that corner of an older one, so a click first brings the box up
# on its top left, which the newer one leaves free, as a user does.
close_box() {
    local id X Y WIDTH HEIGHT
    id=$(box_of "$1")
    if [[ $2 == click ]]; then
        read -r X Y WIDTH HEIGHT < <(window_geometry "$id")
        xdotool mousemove --window "$id" 8 8 sleep 0.2 click 1 sleep 0.5
        xdotool mousemove --window "$id" $((WIDTH - 53)) $((HEIGHT - 30)) sleep 0.2 click 1
    else
        xdotool windowactivate --sync "$id" key "$2" 2>/dev/null
    fi
    wait_until 1 eval "! has_box $1" || fail "$2 did not close alarm $1's box at once"
}
# two_boxes FIRST: alarms FIRST and FIRST + 1 ring, the second under the
# first's open box, a second later.
two_boxes() {
    wait_until 10 has_box "$1" || fail "alarm $1 did not ring"
    wait_until 3 has_box $(($1 + 1)) || fail "alarm $(($1 + 1)) did not ring under alarm $1's box"
    sleep 1
}

# older_first TIME FIRST OLDER NEWER: alarms FIRST and FIRST + 1 ring at the
# minute after TIME; the older box is closed first by OLDER: it is gone at
# once, the newer one stays and sounds on, until it is closed by NEWER.
older_first() {
    local first=$2 newer=$(($2 + 1))
    set_clock "$1"
    record_tones
    [[ -n "${CLOCK_PID:-}" ]] || start_shifted_clock
    two_boxes "$first"
    close_box "$first" "$3"
    has_box "$newer" || fail "$3: the newer box closed with the older one"
    sleep 1
    playing || fail "$3: the newer box's sound stopped with the older box"
    close_box "$newer" "$4"
    wait_until 3 silent || fail "a sound outlived the boxes"
    heard_in_order "the older closed by $3" "tone$first" "tone$newer"
    pass "the older of two boxes closed first by $3: gone at once, the newer's tone went on; the newer closed by $4"
}
older_first 06:59:57 0 space click
older_first 07:04:57 2 click Escape

# The first box of 07:10 left open two minutes: the second alarm rings under
# it a second later; once that box is closed the first one's tone is back.
set_clock 07:09:57
record_tones
two_boxes 4
close_box 5 Return
sleep 2
set_clock 07:12:05
sleep 2
has_box 4 || fail "alarm 4's box did not stay open"
(($(boxes) == 1)) || fail "two minutes on, $(boxes) boxes are open instead of alarm 4's alone"
close_box 4 Return
heard_in_order "a box left open two minutes" tone4 tone5 tone4
pass "alarm 4's box left open two minutes: alarm 5 rang under it once, then alarm 4's tone came back"
stop_clock "after the boxes"
