# The clock kept current by its ticks looks exactly like a clock freshly
# started at the same time: second by second, across two minute changes and
# a full hour, and across midnight and noon, where the date and the 12-hour
# time get narrower, the window's pixels end as a fresh paint draws them.
source "$(dirname "$0")/lib.sh"

source "$(dirname "$0")/face_lib.sh"

# shown "YYYY-MM-DD hh:mm:ss": that second reached the screen.
shown() { shown_second "$(TZ=UTC date -d "$1" +%s)"; }

# ticks_end_in_fresh_paint WHAT "FORMAT LINES" "YYYY-MM-DD" "hh:mm:ss" "hh:mm:ss..." [DAY2]:
# the clock started at the first time of the day and set to each later one
# (those after a time that is not later than the one before fall on DAY2)
# looks, once the time stands still, exactly like a fresh clock started then.
ticks_end_in_fresh_paint() {
    local what=$1 format=$2 day=$3 start=$4 times=$5 day2=${6:-$3} t at
    write_face_ini "$format"
    set_time "$day $start"
    start_clock_on_set_time TZ=UTC ZENTIL_TRACE_TICKS="$TICKS"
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

    fresh_clock_equals "$what at $at" "$E2E_TMP/ticked.png" TZ=UTC  # still at the last time
    pass "$what: after the ticks from $3 $start to $at the window equals a fresh paint"
}

e2e_start_display
ticks_end_in_fresh_paint "minutes and the hour" "" 2026-12-20 10:58:58 \
    "10:58:59 10:59:00 10:59:01 10:59:02 10:59:58 10:59:59 11:00:00 11:00:01 11:00:30 11:01:00"
ticks_end_in_fresh_paint "midnight, 1-05 Mo to 1-06 Tu" "" 2026-01-05 23:59:57 \
    "23:59:58 23:59:59 00:00:00 00:00:01" 2026-01-06
ticks_end_in_fresh_paint "noon, 11:59 AM to 0:00 PM" $'f12h=1\nfSecDigital=0' 2026-01-05 11:59:57 \
    "11:59:58 11:59:59 12:00:00 12:00:01"
