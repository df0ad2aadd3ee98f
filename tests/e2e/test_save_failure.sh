# The settings folder cannot be written (mounted read-only, in a mount
# namespace of the clock's own): the clock runs and moves as ever, says once
# on standard error which file it could not write and why, leaves the file
# whole and ends with exit code 0.
# Then a clock ended by SIGTERM in the middle of a move, between two of the
# rectangle's writes, still saves its last place.
source "$(dirname "$0")/lib.sh"
e2e_start_display

folder=$(dirname "$INI")
write_ini <<'INI'
[Window]
xWindowOrg=100
yWindowOrg=100
xWindowSize=85
yWindowSize=120
[Format]
nWindowMove=0
INI
before=$(cat "$INI")
unshare -m sh -c 'mount --make-rprivate / && mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec "$2"' \
    sh "$folder" "$ZENTIL" >"$E2E_TMP/clock.out" 2>"$E2E_TMP/clock.err" &
CLOCK_PID=$!
E2E_PIDS+=("$CLOCK_PID")
id=$(wait_for_window Zentil) || fail "no clock window over a read-only folder ($(cat "$E2E_TMP/clock.err"))"
for x in 200 220 240; do
    xdotool windowmove "$id" "$x" 150
    wait_until 5 eval '[[ "$(window_geometry "$id")" == "$x 150 85 120" ]]' || fail "the clock did not move to $x,150"
    sleep 0.4
done
stop_clock "over a read-only folder"
told=$(cat "$E2E_TMP/clock.err")
[[ "$told" == "zentil: cannot save the settings to $INI: Read-only file system" ]] ||
    fail "standard error holds: $told"
[[ "$(cat "$INI")" == "$before" ]] || fail "the read-only file changed"
pass "a read-only settings folder is told once and the file stays whole"

# Twenty steps of a move 20 ms apart, SIGTERM at once after the last one.
e2e_start_clock
id=$(wait_for_window Zentil) || fail "no clock window"
wait_until 5 ini_is Window xWindowOrg 100 || fail "no position written at start"
for step in $(seq 1 20); do
    xdotool windowmove "$id" $((100 + step * 5)) 100
    sleep 0.02
done
wait_until 5 eval '[[ "$(window_geometry "$id")" == "200 100 85 120" ]]' || fail "the move did not end at 200,100"
stop_clock "in the middle of a move"
[[ "$(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg)" == "200,100" ]] ||
    fail "a move ended by SIGTERM saved $(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg)"
ini_complete || fail "the save at SIGTERM is not complete"
pass "SIGTERM in the middle of a move saves the last place"
