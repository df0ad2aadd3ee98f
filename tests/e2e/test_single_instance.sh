# A second start while the clock runs shows "Zentil is already running." and
# ends with 0 without touching the settings file; the first clock goes on. A
# killed clock leaves no lock behind.
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_start_clock
first=$CLOCK_PID
wait_for_window Zentil "$first" >/dev/null || fail "no clock window"
wait_until 5 test -s "$INI" || fail "no settings file"
sleep 0.3
sum_before=$(sha256sum "$INI")
mtime_before=$(stat -c %Y.%y "$INI")

"$ZENTIL" >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" &
second=$!
E2E_PIDS+=("$second")
box=$(wait_for_window Zentil "$second") || fail "the second start showed no box"
# The box, not a second clock: one window, of another size than the clock's.
[[ $(windows_of "$second" | wc -l) == 1 ]] || fail "the second start shows more than its box"
read -r x y w h < <(window_geometry "$box")
[[ "$w $h" != "85 120" ]] || fail "the second start opened a clock window"
xdotool windowactivate --sync "$box" key Return
wait_for_exit "$second"
[[ "$EXIT_CODE" == 0 ]] || fail "second start: exit code $EXIT_CODE"
[[ "$(sha256sum "$INI")" == "$sum_before" && "$(stat -c %Y.%y "$INI")" == "$mtime_before" ]] ||
    fail "the second start touched the settings file"
kill -0 "$first" 2>/dev/null || fail "the first clock ended"
wait_for_window Zentil "$first" >/dev/null || fail "the first clock lost its window"
pass "a second start shows the box, exits 0 and leaves the file alone"

# A SIGTERM while the box waits (a log-out) ends the second start with 0 too.
"$ZENTIL" >"$E2E_TMP/third.out" 2>"$E2E_TMP/third.err" &
third=$!
E2E_PIDS+=("$third")
wait_for_window Zentil "$third" >/dev/null || fail "the third start showed no box"
kill -TERM "$third"
wait_for_exit "$third"
[[ "$EXIT_CODE" == 0 ]] || fail "SIGTERM on the box: exit code $EXIT_CODE"
[[ "$(sha256sum "$INI")" == "$sum_before" ]] || fail "SIGTERM on the box touched the settings file"
pass "a SIGTERM while the box is open ends the second start with 0"

kill -KILL "$first"
wait "$first" 2>/dev/null
e2e_start_clock
wait_for_window Zentil >/dev/null || fail "no clock after the first was killed"
box_count=$(xdotool search --onlyvisible --pid "$CLOCK_PID" 2>/dev/null | wc -l)
[[ "$box_count" == 1 ]] || fail "the new clock shows $box_count windows, a box among them?"
stop_clock
pass "a killed clock leaves no lock behind"
