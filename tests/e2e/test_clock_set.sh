# A wall clock set forward by an hour, and a time zone changed under the
# running clock, show on the whole face at once: with the next second on the
# screen the window equals a fresh clock's paint, hour hand included,
# instead of keeping the old hour until the next minute.
#
# The zone is /etc/localtime, which the C library reads again at each
# localtime() when TZ is unset; the test runs in a mount namespace of its
# own and binds zone files over it there, so the machine's zone is never
# touched.
[[ -n "${ZENTIL_E2E_NAMESPACE:-}" ]] ||
    exec unshare --mount --propagation private env ZENTIL_E2E_NAMESPACE=1 bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/face_lib.sh"

[[ -e /etc/localtime ]] || fail "no /etc/localtime to bind a zone over"
# zone NAME: the zone of every process in this namespace without TZ.
zone() { mount --bind "/usr/share/zoneinfo/$1" /etc/localtime || fail "cannot bind the zone $1"; }
# reads SECONDS: the wall time as this namespace's zone reads it.
reads() { date -d "@$1" '+%H:%M:%S %Z'; }

e2e_start_display

# Set forward by an hour: the clock stands at 10:14:50 CET, then at 11:14:50,
# the same second of the minute.
what="set an hour forward"
write_face_ini ""
zone Europe/Berlin
t=$(date -u -d "2026-12-20 09:14:50" +%s)
set_time "$t"
start_clock_on_set_time -u TZ FAKETIME_FMT=%s ZENTIL_TRACE_TICKS="$TICKS"
clock=$(wait_for_window Zentil) || fail "$what: the clock window did not appear"
wait_until 5 picture_settled "$clock" "$E2E_TMP/ticked.png" || fail "$what: no first picture"
set_time $((t + 3600))
wait_until 10 shown_second $((t + 3600)) || fail "$what: the clock never showed $(reads $((t + 3600)))"
wait_until 5 picture_settled "$clock" "$E2E_TMP/ticked.png" || fail "$what: no settled picture"
stop_clock "$what: the ticked clock"
fresh_clock_equals "$what" "$E2E_TMP/ticked.png" -u TZ FAKETIME_FMT=%s
pass "$what: $(reads "$t") then $(reads $((t + 3600))) shows on the whole face at once"

# The zone changed from Berlin to New York, six hours apart, under a running
# clock (its wall time is not faked with a date here: the faking library
# reads one in the zone, which is what changes). The seconds are hidden, so
# nothing on the face changes within the minute but for the new zone.
what="the zone changed, Berlin to New York"
write_face_ini $'fSecAnalog=0\nfSecDigital=0'
zone Europe/Berlin
set_time "+$(($(date -u -d "2026-12-20 09:14:05" +%s) - $(date +%s)))"
start_clock_on_set_time -u TZ ZENTIL_TRACE_TICKS="$TICKS"
clock=$(wait_for_window Zentil) || fail "$what: the clock window did not appear"
wait_until 5 picture_settled "$clock" "$E2E_TMP/ticked.png" || fail "$what: no first picture"
zone America/New_York
sleep 1.2  # the next second is on the screen
wait_until 5 picture_settled "$clock" "$E2E_TMP/ticked.png" || fail "$what: no settled picture"
stop_clock "$what: the ticked clock"
fresh_clock_equals "$what" "$E2E_TMP/ticked.png" -u TZ
pass "$what: the running clock's whole face follows within a second, as a fresh clock paints it"
