# The clock kept current by its ticks looks exactly like a clock freshly
# started at the same time: second by second, across two minute changes and
# a full hour, and across midnight and noon, where the date and the 12-hour
# time get narrower, the window's pixels end as a fresh paint draws them.
source "$(dirname "$0")/lib.sh"

FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[[ -f "$FAKETIME_LIB" ]] || fail "libfaketime is not installed ($FAKETIME_LIB)"
CLOCK_TIME="$E2E_TMP/clock-time"

# set_time "YYYY-MM-DD hh:mm:ss": the clock's wall time, frozen there until set again.
set_time() { echo "$1" >"$CLOCK_TIME.new" && mv "$CLOCK_TIME.new" "$CLOCK_TIME"; }

start_clock_on_set_time() {
    TZ=UTC LD_PRELOAD="$FAKETIME_LIB" FAKETIME_TIMESTAMP_FILE="$CLOCK_TIME" FAKETIME_NO_CACHE=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 "$ZENTIL" >"$E2E_TMP/clock.out" 2>"$E2E_TMP/clock.err" &
    CLOCK_PID=$!
    E2E_PIDS+=("$CLOCK_PID")
}

window_picture() { import -window "$1" "$2" 2>/dev/null; }

# The ticking clock records each second it put on the screen here.
TICKS="$E2E_TMP/ticks"
# shown "YYYY-MM-DD hh:mm:ss": that second reached the screen.
shown() { grep -q "^$(TZ=UTC date -d "$1" +%s) " "$TICKS" 2>/dev/null; }

# True once two pictures of WINDOW in a row are the same; the last is in
# FILE (a .png).
picture_settled() {
    local next="${2%.png}-next.png"
    window_picture "$1" "$next" || return 1
    [[ -f "$2" && "$(compare -metric AE "$2" "$next" null: 2>&1)" == 0 ]] && return 0
    mv "$next" "$2"
    return 1
}

# ticks_end_in_fresh_paint WHAT "FORMAT LINES" "YYYY-MM-DD" "hh:mm:ss" "hh:mm:ss..." [DAY2]:
# the clock started at the first time of the day and set to each later one
# (those after a time that is not later than the one before fall on DAY2)
# looks, once the time stands still, exactly like a fresh clock started then.
ticks_end_in_fresh_paint() {
    local what=$1 format=$2 day=$3 start=$4 times=$5 day2=${6:-$3} t at
    # A large window; no time signals, whose flashing would invert the picture on the hour.
    write_ini <<INI
[Window]
xWindowOrg=100
yWindowOrg=100
xWindowSize=255
yWindowSize=360
[Signal]
fSignal00=0
fSignal30=0
[Format]
$format
INI
    rm -f "$TICKS" "$E2E_TMP/ticked.png"
    set_time "$day $start"
    ZENTIL_TRACE_TICKS="$TICKS" start_clock_on_set_time
    clock=$(wait_for_window Zentil) || fail "$what: the clock window did not appear"
    sleep 1
    local previous=$start
    for t in $times; do
        [[ "$t" > "$previous" ]] || day=$day2
        previous=$t
        at="$day $t"
        set_time "$at"
        wait_until 10 shown "$at" || fail "$what: the ticking clock never showed $at"
    done
    # The time stands still now: once shown, the picture no longer changes.
    wait_until 5 picture_settled "$clock" "$E2E_TMP/ticked.png" || fail "$what: no settled picture of the ticking clock"
    stop_clock "$what: the first clock"

    start_clock_on_set_time  # still at the last time
    clock=$(wait_for_window Zentil) || fail "$what: the fresh clock window did not appear"
    # The fresh clock's time stands still: its picture settles once painted.
    fresh_equals_ticked() {
        window_picture "$clock" "$E2E_TMP/fresh.png" || return 1
        differing=$(compare -metric AE "$E2E_TMP/ticked.png" "$E2E_TMP/fresh.png" "$E2E_TMP/diff.png" 2>&1)
    }
    differing="no picture"
    wait_until 5 fresh_equals_ticked || {
        cp "$E2E_TMP/ticked.png" "$E2E_TMP/fresh.png" "$E2E_TMP/diff.png" /tmp/ 2>/dev/null
        fail "$what: $differing pixels differ between the ticked and the fresh clock at $at (pictures in /tmp)"
    }
    stop_clock "$what: the fresh clock"
    pass "$what: after the ticks from $3 $start to $at the window equals a fresh paint"
}

e2e_start_display
ticks_end_in_fresh_paint "minutes and the hour" "" 2026-12-20 10:58:58 \
    "10:58:59 10:59:00 10:59:01 10:59:02 10:59:58 10:59:59 11:00:00 11:00:01 11:00:30 11:01:00"
ticks_end_in_fresh_paint "midnight, 1-05 Mo to 1-06 Tu" "" 2026-01-05 23:59:57 \
    "23:59:58 23:59:59 00:00:00 00:00:01" 2026-01-06
ticks_end_in_fresh_paint "noon, 11:59 AM to 0:00 PM" $'f12h=1\nfSecDigital=0' 2026-01-05 11:59:57 \
    "11:59:58 11:59:59 12:00:00 12:00:01"
