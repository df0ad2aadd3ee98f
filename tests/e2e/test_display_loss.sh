# When the X server goes away under a running clock, the settings are saved
# exactly as Exit saves them and the clock ends with exit code 0: while it
# idles, and while an alarm box is open (a nested loop, its sound on the
# sound thread). The file starts without most sections and with a number
# written as 0012: only the whole save writes every section and the number
# as the clock holds it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"

# lose_display WHAT: kills the X server, then checks the exit code and the file.
lose_display() {
    ini_complete && fail "$1: the file is complete before any save"
    { kill -KILL "$XVFB_PID"; wait "$XVFB_PID"; } 2>/dev/null
    wait_for_exit "$CLOCK_PID" 10
    [[ "$EXIT_CODE" == 0 ]] || fail "$1: the clock ended with $EXIT_CODE when the X server went away"
    ini_complete || fail "$1: the settings were not saved: $(cat "$INI")"
    [[ "$(ini_value Timer0 nTimerMin)" == 12 ]] || fail "$1: nTimerMin is '$(ini_value Timer0 nTimerMin)', not 12"
    pass "$1: exit code 0, saved as Exit saves"
}

e2e_start_display
write_ini <<'INI'
[Timer0]
nTimerMin=0012
INI
e2e_start_clock
wait_for_window Zentil >/dev/null || fail "the clock window did not appear"
sleep 1
lose_display "idle"

e2e_start_display
write_alarm_ini 7 30 'Wake up'
printf '[Timer0]\nnTimerMin=0012\n' >>"$INI"
start_clock_at "2031-05-06 07:29:58"
wait_for_window 'Zentil - Alarm\(0\)  07:30' >/dev/null || fail "no alarm box"
lose_display "alarm box open"
