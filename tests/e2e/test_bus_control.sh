# The clock from the command line and over D-Bus, with the program installed
# into a prefix of the test's own and a session bus of the test's own: each
# command checked against the clock's own state (the Timer dialog's
# indicator, the date line's countdown, the file after Exit), refused
# arguments that change nothing, --watch's lines at a timer's start and end,
# and no clock running: exit 1 within a second, in one line, nothing shown.
source "$(dirname "$0")/lib.sh"

tree=${ZENTIL_TEST_BUILD_TREE:?the test harness names the build tree}
prefix="$E2E_TMP/prefix"
cmake --install "$tree" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 || fail "install: $(tail -n 3 "$E2E_TMP/install.log")"
ZENTIL="$prefix/bin/zentil"
[[ -x "$ZENTIL" ]] || fail "nothing installed at $ZENTIL"

e2e_start_display

# expect_no_clock NAME ENV...: --status under env ENV ends with 1 within a
# second, says so in one line, and shows nothing.
expect_no_clock() {
    local name=$1; shift
    local start end code
    start=$(date +%s%N)
    env "$@" "$ZENTIL" --status >"$E2E_TMP/$name.out" 2>"$E2E_TMP/$name.err"
    code=$?
    end=$(date +%s%N)
    [[ $code == 1 ]] || fail "$name: exit code $code"
    (((end - start) < 1000000000)) || fail "$name: took $(((end - start) / 1000000)) ms"
    [[ $(wc -l <"$E2E_TMP/$name.err") == 1 ]] || fail "$name: $(cat "$E2E_TMP/$name.err")"
    grep -q "no clock is running" "$E2E_TMP/$name.err" || fail "$name: $(cat "$E2E_TMP/$name.err")"
    [[ ! -s "$E2E_TMP/$name.out" ]] || fail "$name printed $(cat "$E2E_TMP/$name.out")"
}

expect_no_clock no-bus DBUS_SESSION_BUS_ADDRESS=disabled:
expect_no_clock no-address -u DBUS_SESSION_BUS_ADDRESS
[[ "$(marked_bus_daemons)" == 0 ]] || fail "a client without a bus address started a bus daemon"
e2e_start_session_bus
export DBUS_SESSION_BUS_ADDRESS=$E2E_BUS
expect_no_clock no-clock
for command in "--start-timer 1" "--stop-timer 1" "--alarm 1 on" "--show timer" "--watch" "--status --json"; do
    # shellcheck disable=SC2086 # the command's words
    timeout 5 "$ZENTIL" $command >/dev/null 2>"$E2E_TMP/cmd.err"
    code=$?
    [[ $code == 1 ]] || fail "$command without a clock: exit code $code"
done
[[ -z "$(xdotool search --onlyvisible --name . 2>/dev/null | xargs -r -n1 xdotool getwindowname 2>/dev/null | grep Zentil)" ]] ||
    fail "a client showed a window"
[[ ! -e "$INI" ]] || fail "a client wrote a settings file"
pass "no clock running: exit 1 within a second in one line, nothing shown, no bus daemon started"

write_ini <<'INI'
[Timer2]
nTimerMin=7
szTimerMessage=Tea is ready
[Alarm3]
nAlarmHour=6
nAlarmMin=45
fAlarmSu=0
fAlarmMo=1
fAlarmTu=0
fAlarmWe=0
fAlarmTh=0
fAlarmFr=0
fAlarmSa=0
szAlarmMessage=Get up
INI
e2e_start_clock
wait_for_window Zentil >/dev/null || fail "no clock window"
wait_until 10 eval '"$ZENTIL" --status >/dev/null 2>&1' || fail "the clock does not answer on the bus"

json() { "$ZENTIL" --status --json; }
# field EXPRESSION: a jq expression over the clock's JSON.
field() { json | jq -r "$1"; }
# The date line's band of the clock window (its top sixth), as a checksum.
date_band() { import -window "$(window_of "$CLOCK_PID" Zentil)" -crop 85x18+0+0 rgb:- 2>/dev/null | md5sum; }

[[ "$("$ZENTIL" --status)" == "No timer is running and no alarm is set." ]] || fail "idle status: $("$ZENTIL" --status)"
[[ "$(field '.timers[2].minutes, .timers[2].message, .alarms[3].hour, .alarms[3].weekdays[0]')" == $'7\nTea is ready\n6\nMo' ]] ||
    fail "the JSON does not hold the file's timers and alarms: $(json)"
pass "--status and --status --json read the clock's state"

date_before=$(date_band)
"$ZENTIL" --start-timer 2 --minutes 3 || fail "--start-timer 2 --minutes 3: exit code $?"
[[ "$(field '.timers[2].running, .timers[2].minutes, .shown_timer, .class')" == $'true\n3\n2\ntimer' ]] ||
    fail "after --start-timer: $(json)"
text=$(field .text)
[[ "$text" =~ ^(3:0[01]|2:5[0-9])$ ]] || fail "the bar's text is '$text'"
remaining=$(field '.timers[2].remaining')
((remaining > 170 && remaining <= 181)) || fail "remaining $remaining s"
wait_until 5 eval '[[ "$(date_band)" != "$date_before" ]]' || fail "the date line did not turn into the countdown"
"$ZENTIL" --status | grep -q '^Timer 2: [0-9]:[0-9][0-9] left, rings at [0-9:]*: "Tea is ready"$' ||
    fail "--status: $("$ZENTIL" --status)"
pass "--start-timer 2 --minutes 3 starts it as START does: the date line counts down, --status tells it"

dialog_window() { window_of "$CLOCK_PID" TIMER; }
"$ZENTIL" --show timer || fail "--show timer: exit code $?"
dialog=$(wait_for_window TIMER) || fail "--show timer opened no TIMER dialog"
# Timer 2's indicator: 46, 16 (7 × 3) dialog units, at base units of 8 × 14.
indicator() { import -window "$(dialog_window)" -crop 1x1+99+30 -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n1; }
wait_until 5 eval '[[ "$(indicator)" == "#00FF00" ]]' || fail "timer 2's indicator is $(indicator), not green"
# The dialog shows timer 2, the one started: its minutes box says 3 (checked after Exit, below).
"$ZENTIL" --stop-timer 2 || fail "--stop-timer 2: exit code $?"
wait_until 5 eval '[[ "$(indicator)" == "#000000" ]]' || fail "--stop-timer left the open dialog's indicator $(indicator)"
[[ "$(field '.timers[2].running')" == false ]] || fail "after --stop-timer: $(json)"
"$ZENTIL" --start-timer 2 || fail "--start-timer 2 (its stored minutes)"
wait_until 5 eval '[[ "$(indicator)" == "#00FF00" ]]' || fail "a start behind the open dialog left its indicator $(indicator)"
remaining=$(field '.timers[2].remaining')
((remaining > 170 && remaining <= 181)) || fail "the start without minutes took other minutes than the stored 3: $remaining s"
xdotool windowactivate --sync "$dialog" key Escape 2>/dev/null
wait_until 5 eval '[[ -z "$(dialog_window)" ]]' || fail "Esc did not close the dialog"
[[ "$(field '.timers[2].minutes')" == 3 ]] || fail "the dialog's CANCEL took back the minutes given on the command line"
pass "--show timer opens the dialog as the menu does; starts and stops show in it at once; its CANCEL keeps them"

"$ZENTIL" --alarm 3 on || fail "--alarm 3 on: exit code $?"
[[ "$(field '.alarms[3].on, .next_alarm.alarm, .next_alarm.time')" == $'true\n3\n06:45' ]] || fail "after --alarm 3 on: $(json)"
"$ZENTIL" --status | grep -q '^Next alarm: 06:45 on Mon [0-9-]* (alarm 3): "Get up"$' || fail "--status: $("$ZENTIL" --status)"
pass "--alarm 3 on switches it on, and it is the next alarm"

# Refused, over the bus and on the command line: nothing changes.
state() { json | jq -c 'del(.text, .tooltip, .timers[].remaining)'; }
before=$(state)
refuse_on_bus() {
    local out
    out=$(gdbus call --session --dest org.zentil.Zentil --object-path /org/zentil/Zentil \
        --method "org.zentil.Zentil.$1" "${@:2}" 2>&1) && fail "$1 ${*:2} was not refused"
    grep -q "org.freedesktop.DBus.Error.InvalidArgs" <<<"$out" || fail "$1 ${*:2}: $out"
}
refuse_on_bus StartTimer 5
refuse_on_bus StartTimer -- -1
refuse_on_bus StartTimerWithMinutes 0 -- -1
refuse_on_bus StartTimerWithMinutes 0 35791395
refuse_on_bus StopTimer 2147483647
refuse_on_bus SetAlarm 10 true
refuse_on_bus ShowDialog about
refuse_on_bus ShowDialog exit
for command in "--start-timer 5" "--start-timer 1 --minutes 99999999" "--alarm 10 on" "--alarm 1 maybe" \
               "--show about" "--stop-timer" "--status --watch" "--status extra"; do
    # shellcheck disable=SC2086 # the command's words
    "$ZENTIL" $command 2>"$E2E_TMP/refused.err"
    code=$?
    [[ $code == 2 ]] || fail "$command: exit code $code"
    [[ $(wc -l <"$E2E_TMP/refused.err") == 1 ]] || fail "$command: $(cat "$E2E_TMP/refused.err")"
done
[[ "$(state)" == "$before" ]] || fail "a refused request changed the state: $before → $(state)"
[[ -z "$(window_of "$CLOCK_PID" 'About.*')$(window_of "$CLOCK_PID" TIMER)" ]] || fail "a refused request opened a window"
kill -0 "$CLOCK_PID" || fail "a refused request ended the clock"
pass "out-of-range timers, minutes, alarms and dialogs are refused (D-Bus InvalidArgs, exit 2) and change nothing"

# --watch: a line at once, at each change, and each second while a timer counts down.
"$ZENTIL" --stop-timer 2
"$ZENTIL" --watch >"$E2E_TMP/watch.out" 2>"$E2E_TMP/watch.err" &
watch=$!
E2E_PIDS+=("$watch")
wait_until 5 test -s "$E2E_TMP/watch.out" || fail "--watch printed no first line"
gdbus monitor --session --dest org.zentil.Zentil --object-path /org/zentil/Zentil >"$E2E_TMP/monitor.out" 2>&1 &
E2E_PIDS+=($!)
sleep 0.5  # the monitor's match rule in place
"$ZENTIL" --start-timer 0 --minutes 0 || fail "--start-timer 0 --minutes 0"
box=$(wait_for_window 'Zentil - Timer\(0\)  0 min') || fail "timer 0 did not ring"
wait_until 5 grep -q "org.zentil.Zentil.Rang ('timer', 0)" "$E2E_TMP/monitor.out" ||
    fail "no Rang signal for timer 0: $(cat "$E2E_TMP/monitor.out")"
wait_until 5 eval '[[ "$(tail -n1 "$E2E_TMP/watch.out" | jq .timers[0].running)" == false ]]' ||
    fail "--watch: no line with timer 0 stopped after it rang"
jq -r '[.timers[0].running, .text, .class] | @tsv' "$E2E_TMP/watch.out" >"$E2E_TMP/watch.tsv" || fail "--watch printed no JSON"
grep -q $'^true\t0:0[01]\ttimer$' "$E2E_TMP/watch.tsv" || fail "--watch: no line of the countdown: $(cat "$E2E_TMP/watch.tsv")"
[[ "$(head -n1 "$E2E_TMP/watch.tsv")" == $'false\t06:45\talarm' || "$(head -n1 "$E2E_TMP/watch.tsv")" =~ ^false.*alarm$ ]] ||
    fail "--watch's first line: $(head -n1 "$E2E_TMP/watch.tsv")"
[[ "$(uniq -d "$E2E_TMP/watch.out")" == "" ]] || fail "--watch printed a line twice in a row"
xdotool windowactivate --sync "$box" key Return 2>/dev/null
pass "--watch prints the state at once, at the timer's start and at its end; the clock signals the ring"

"$ZENTIL" --show timer
dialog=$(wait_for_window TIMER) || fail "no TIMER dialog the second time"
xdotool windowactivate --sync "$dialog" key Escape 2>/dev/null
wait_until 5 eval '[[ -z "$(dialog_window)" ]]' || fail "Esc did not close the dialog"
open_from_menu x || fail "no menu for Exit"  # E&xit
wait_for_exit "$CLOCK_PID"
[[ "$EXIT_CODE" == 0 ]] || fail "Exit: exit code $EXIT_CODE"
[[ "$(ini_value Timer2 nTimerMin) $(ini_value Timer0 nTimerMin) $(ini_value Alarm3 fAlarm)" == "3 0 1" ]] ||
    fail "the file after Exit: Timer2 $(ini_value Timer2 nTimerMin), Timer0 $(ini_value Timer0 nTimerMin), Alarm3 $(ini_value Alarm3 fAlarm)"
wait_until 5 is_gone "$watch" || fail "--watch went on after the clock ended"
wait "$watch"
code=$?
[[ $code == 1 ]] || fail "--watch ended with $code when the clock ended"
[[ "$(tail -n1 "$E2E_TMP/watch.out" | jq -r .class)" == stopped ]] || fail "--watch's last line: $(tail -n1 "$E2E_TMP/watch.out")"
pass "after Exit the file holds what the commands stored; --watch ends with a last line and 1"

man -l "$prefix/share/man/man1/zentil.1.gz" 2>/dev/null | tr -s ' ' >"$E2E_TMP/man.txt"
for option in --start-timer --minutes --stop-timer --alarm --show --status --json --watch org.zentil.Zentil \
              StartTimerWithMinutes GetState Changed Rang; do
    grep -q -- "$option" "$E2E_TMP/man.txt" || fail "the installed man page does not mention $option"
done
pass "the installed man page lists the options and the bus interface"
