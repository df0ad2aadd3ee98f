# The command line: --help and --version answer without a display, a missing
# display is said in one line, unknown arguments are named and ignored, and
# Qt's own -display works. No session bus daemon is left behind.
source "$(dirname "$0")/lib.sh"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$ZENTIL" --version) || fail "--version failed"
[[ "$out" == "zentil 1.1.1.0" ]] || fail "--version printed '$out'"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$ZENTIL" --help) || fail "--help failed"
[[ "$out" == Usage:\ zentil* ]] || fail "--help printed '$out'"
pass "--help and --version answer on standard output without a display"

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ZENTIL" >"$E2E_TMP/nodisplay.out" 2>"$E2E_TMP/nodisplay.err"
code=$?
((code != 0)) || fail "without a display the exit code is 0"
[[ $(wc -l <"$E2E_TMP/nodisplay.err") == 1 ]] || fail "without a display: $(cat "$E2E_TMP/nodisplay.err")"
grep -q "no display" "$E2E_TMP/nodisplay.err" || fail "the message does not say what is missing"
[[ ! -e "$INI" ]] || fail "without a display a settings file was written"
pass "without a display one clear line and a non-zero exit"

e2e_start_display
e2e_start_clock --frobnicate extra
wait_for_window Zentil >/dev/null || fail "the clock did not start with unknown arguments"
grep -q -- '--frobnicate' "$E2E_TMP/clock.err" || fail "--frobnicate not named on standard error"
grep -q -- 'extra' "$E2E_TMP/clock.err" || fail "extra not named on standard error"
stop_clock "with unknown arguments"
pass "unknown arguments are named as ignored and the clock starts"

display=$DISPLAY
env -u DISPLAY "$ZENTIL" -display "$display" >"$E2E_TMP/clock.out" 2>"$E2E_TMP/clock.err" &
CLOCK_PID=$!
E2E_PIDS+=("$CLOCK_PID")
wait_for_window Zentil >/dev/null || fail "-display did not work"
! grep -q -- '-display' "$E2E_TMP/clock.err" || fail "-display named as ignored"
stop_clock "with -display"
pass "Qt's -display option works"

left=$(marked_bus_daemons)
[[ "$left" == 0 ]] || fail "$left dbus-daemon(s) started by the clock were left behind"
pass "no session bus daemon left behind"
