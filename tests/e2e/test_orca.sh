# The clock and its dialogs as Orca speaks them: Orca runs on a session bus
# and accessibility bus of the test's own, speaking through speech-dispatcher
# and espeak-ng into a null sink of a sound server of the test's own (without
# one Orca's speech client waits for good and says nothing more). Its debug
# output goes to a terminal, where Python writes each line at once, and
# orca_hears.py reads it as it comes: each dialog is walked by keyboard
# against a table of the keys and the words that must be heard.
if [[ -z "${ZENTIL_OWN_SESSION_BUS:-}" ]]; then
    ZENTIL_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sound_lib.sh"

hears() { /usr/bin/python3 "$(dirname "$0")/orca_hears.py" "$1" "$E2E_TMP/orca.out" "${@:2}" || fail "Orca: $*"; }
close_dialog() {
    xdotool key Escape
    wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" "$1")" ]]' || fail "Esc did not close $1"
}

e2e_start_display
start_sound_server
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/at-spi.log" 2>&1 &
E2E_PIDS+=($!)
# Started here rather than by Orca's client, which would leave it running after the test.
speech-dispatcher --run-single --timeout 0 >"$E2E_TMP/speech-dispatcher.log" 2>&1 &
E2E_PIDS+=($!)
mkdir -p "$E2E_TMP/orca-settings"
# Orca ends at once while another Orca of the same user runs (another
# worktree's test): it waits its turn, and starts again if it lost the race.
start_orca() {
    wait_until 300 eval '! pgrep -u "$(id -u)" -x orca >/dev/null' || fail "another Orca kept running"
    : >"$E2E_TMP/orca.out"
    # On a terminal (script's), Python flushes every line; script writes it on at once (--flush).
    script --quiet --flush --command "orca --user-prefs $E2E_TMP/orca-settings --debug-file /dev/tty" \
        "$E2E_TMP/orca.out" </dev/null >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    local script_pid=$! orca_pid
    wait_until 10 pgrep -P "$script_pid" >/dev/null || return 1
    orca_pid=$(pgrep -P "$script_pid")
    E2E_PIDS+=("$orca_pid")
    wait_until 30 grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$E2E_TMP/orca.out" && ! is_gone "$orca_pid"
}
for try in 1 2 3; do
    start_orca && break
    ((try < 3)) || fail "Orca did not start: $(tail -n 5 "$E2E_TMP/orca.out")"
done

# A timer that runs for half an hour: it never rings in the test.
write_ini <<'INI'
[Format]
nWindowMove=0
fSecDigital=1
[Signal]
fSignal30=0
[Timer1]
nTimerMin=30
[Alarm0]
nAlarmHour=12
[Font]
lf.lfFaceName=Nimbus Roman
lf.lfHeight=-30
INI
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 e2e_start_clock
clock=$(wait_for_window Zentil) || fail "no clock window"
xdotool windowactivate --sync "$clock"
for table in CLOCK SIGNAL ALARM STYLE "ANALOG CLOCK" DATE FONT COLOR TIMER; do
    hears walk "$table"
done
stop_clock
