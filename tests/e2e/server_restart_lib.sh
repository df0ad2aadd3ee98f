# The clock and a sound server that comes and goes (source after lib.sh,
# alarm_lib.sh and sound_lib.sh): alarms 0, 1 and 2 ring at 07:30, 07:31 and
# 07:32 with Pi.wav, on a shifted clock that is set to just before each; the
# half-hour signal is off, since its stroke would hold the alarm's sound back.
#
#   restart_between_alarms SERVER   killed after one alarm, started again: the next is heard
#   start_after_the_clock SERVER    no server at the first alarm, one at the next: it is heard

write_three_alarms() {
    local i
    for i in 0 1 2; do
        printf '[Alarm%d]\nfAlarm=1\nszAlarmFile=Pi.wav\nnAlarmHour=7\nnAlarmMin=%d\n' "$i" $((30 + i))
        printf 'fAlarm%s=1\n' Su Mo Tu We Th Fr Sa
    done | { cat; printf '[Signal]\nfSignal00=0\nfSignal30=0\n'; } | write_ini
}

# shift_to "hh:mm:ss": the shifted clock reads that time on 2027-03-15 (UTC) now.
shift_to() { shift_clock $(($(date -u -d "2027-03-15 $1" +%s) - $(date +%s))); }

# ring INDEX MINUTE: sets the clock to just before 07:MINUTE and prints the
# id of alarm INDEX's box once it is open.
ring() {
    shift_to "07:$(($2 - 1)):58"
    wait_for_window "Zentil - Alarm\\($1\\)  07:$2" || fail "no box for alarm $1 at 07:$2"
}

# ring_and_hear INDEX MINUTE: the alarm's sound reaches the null sink while
# its box is open and stops when the box is closed.
ring_and_hear() {
    local box peak
    box=$(ring "$1" "$2")
    wait_until 3 playing || fail "alarm $1: no stream on the sound server"
    peak=$(heard_peak 2)
    within 0.05 1 "${peak:-0}" || fail "alarm $1: the sink heard nothing (peak ${peak:-none})"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null
    wait_until 5 silent || fail "alarm $1: the stream outlived its box"
    pass "alarm $1 heard (peak $peak) and stopped with its box"
}

# close_unheard INDEX MINUTE: the alarm's box opens while no server runs, and
# closes; the clock carries on.
close_unheard() {
    local box
    box=$(ring "$1" "$2")
    sleep 1  # the sound layer tries the server, then ALSA
    xdotool windowactivate --sync "$box" key Return 2>/dev/null
    wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" "Zentil - Alarm\\($1\\)  07:$2")" ]]' ||
        fail "alarm $1's box did not close"
    is_gone "$CLOCK_PID" && fail "the clock ended without a sound server"
    pass "alarm $1 rang its box without a sound server"
}

restart_between_alarms() {
    local server=$1
    start_sound_server "$server"
    write_three_alarms
    shift_to 07:29:00  # from the start on: a jump from the real date would ring yesterday's three late
    start_shifted_clock
    ring_and_hear 0 30
    stop_sound_server
    start_sound_server "$server"
    pass "$server restarted"
    ring_and_hear 1 31
    stop_clock "after $server restarted"
    stop_sound_server
}

start_after_the_clock() {
    local server=$1
    write_three_alarms
    shift_to 07:29:00  # from the start on: a jump from the real date would ring yesterday's three late
    start_shifted_clock
    close_unheard 0 30
    start_sound_server "$server"
    pass "$server started after the clock"
    ring_and_hear 1 31
    stop_clock "after $server started late"
    stop_sound_server
}
