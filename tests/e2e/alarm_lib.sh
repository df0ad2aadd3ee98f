# Helpers for the end-to-end tests of alarms (source after lib.sh): a
# settings file with alarm 0 switched on every weekday, and the clock started
# on a shifted clock so that the alarm's minute comes a few seconds later.

FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1

# write_alarm_ini HOUR MINUTE MESSAGE
write_alarm_ini() {
    write_ini <<INI
[Alarm0]
fAlarm=1
szAlarmFile=Pi.wav
nAlarmHour=$1
nAlarmMin=$2
fAlarmSu=1
fAlarmMo=1
fAlarmTu=1
fAlarmWe=1
fAlarmTh=1
fAlarmFr=1
fAlarmSa=1
szAlarmMessage=$3
INI
}

# start_clock_at "YYYY-MM-DD hh:mm:ss": the clock's wall time starts there (UTC)
# and runs on in real time; its timers keep the real monotonic clock.
start_clock_at() {
    [[ -f "$FAKETIME_LIB" ]] || fail "libfaketime is not installed ($FAKETIME_LIB)"
    TZ=UTC LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$1" FAKETIME_DONT_FAKE_MONOTONIC=1 e2e_start_clock
}

# start_frozen_clock: the clock's wall time stands still at 2026-12-20
# 10:08:30 UTC, so that its picture can be compared pixel for pixel; W is
# its window.
start_frozen_clock() {
    [[ -f "$FAKETIME_LIB" ]] || fail "libfaketime is not installed ($FAKETIME_LIB)"
    TZ=UTC LD_PRELOAD="$FAKETIME_LIB" FAKETIME="2026-12-20 10:08:30" FAKETIME_DONT_FAKE_MONOTONIC=1 e2e_start_clock
    W=$(wait_for_window Zentil) || fail "no clock window"
}

# Seconds since the epoch with fractions, for measuring delays.
now() { date +%s.%N; }
# within LOW HIGH VALUE: LOW <= VALUE <= HIGH, in decimals.
within() { awk -v lo="$1" -v hi="$2" -v v="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }

# start_shifted_clock: the clock on a wall clock that shift_clock can set
# forward while it runs (an offset in a file that libfaketime reads at every
# call); it waits for the clock window.
start_shifted_clock() {
    [[ -f "$FAKETIME_LIB" ]] || fail "libfaketime is not installed ($FAKETIME_LIB)"
    [[ -f "$E2E_TMP/offset" ]] || echo "+0" >"$E2E_TMP/offset"
    TZ=UTC LD_PRELOAD="$FAKETIME_LIB" FAKETIME_TIMESTAMP_FILE="$E2E_TMP/offset" FAKETIME_NO_CACHE=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 e2e_start_clock
    wait_for_window Zentil >/dev/null || fail "the clock window did not appear"
}
# shift_clock SECONDS: the clock's wall time runs SECONDS ahead of the real one.
# A new file renamed over the old: libfaketime may read a file half written.
shift_clock() { echo "+$1" >"$E2E_TMP/offset.new" && mv "$E2E_TMP/offset.new" "$E2E_TMP/offset"; }
# set_clock "hh:mm:ss": the shifted clock's wall time (on Monday 2027-03-15,
# UTC) reads that now, with the real clock's fraction of a second, and runs on.
set_clock() { shift_clock $(($(date -u -d "2027-03-15 $1" +%s) - $(date +%s))); }
# Waits until the real clock, whose fraction of a second the shifted clock
# keeps, is early in a second.
early_in_a_second() { wait_until 2 eval '(( 10#$(date +%N) < 150000000 ))'; }
