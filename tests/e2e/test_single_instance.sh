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

# expect_refused_start NAME [ENV ARGS...]: a start (under env with the given
# arguments) shows the box and nothing else, ends with 0 once it is closed,
# and leaves the settings file and the first clock alone.
expect_refused_start() {
    local name=$1; shift
    env "$@" "$ZENTIL" >"$E2E_TMP/$name.out" 2>"$E2E_TMP/$name.err" &
    local pid=$!
    E2E_PIDS+=("$pid")
    local box
    box=$(wait_for_window Zentil "$pid") || fail "$name: no box"
    # The box, not a second clock: one window, of another size than the clock's.
    [[ $(windows_of "$pid" | wc -l) == 1 ]] || fail "$name: more than its box"
    read -r x y w h < <(window_geometry "$box")
    [[ "$w $h" != "85 120" ]] || fail "$name: opened a clock window"
    xdotool windowactivate --sync "$box" key Return
    wait_for_exit "$pid"
    [[ "$EXIT_CODE" == 0 ]] || fail "$name: exit code $EXIT_CODE"
    [[ "$(sha256sum "$INI")" == "$sum_before" && "$(stat -c %Y.%y "$INI")" == "$mtime_before" ]] ||
        fail "$name touched the settings file"
    kill -0 "$first" 2>/dev/null || fail "$name: the first clock ended"
    wait_for_window Zentil "$first" >/dev/null || fail "$name: the first clock lost its window"
}

expect_refused_start second
pass "a second start shows the box, exits 0 and leaves the file alone"

# A shell from su, sudo or ssh has no runtime folder, or another one: the same
# settings file, so the same lock.
expect_refused_start no-runtime -u XDG_RUNTIME_DIR
mkdir -m 700 "$E2E_TMP/other-runtime"
expect_refused_start other-runtime XDG_RUNTIME_DIR="$E2E_TMP/other-runtime"
pass "a start without the runtime folder, or with another, meets the same lock"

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
