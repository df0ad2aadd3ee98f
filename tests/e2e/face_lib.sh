# Helpers for the end-to-end tests of the face (source after lib.sh): the
# clock on a wall time that stands still until the test sets it again, the
# seconds it put on the screen, and its picture against a fresh clock's.

FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[[ -f "$FAKETIME_LIB" ]] || fail "libfaketime is not installed ($FAKETIME_LIB)"
CLOCK_TIME="$E2E_TMP/clock-time"

# set_time TIME: the clock's wall time, frozen there until set again (in the
# form the clock was started to read: a date, or seconds with FAKETIME_FMT=%s).
set_time() { echo "$1" >"$CLOCK_TIME.new" && mv "$CLOCK_TIME.new" "$CLOCK_TIME"; }

# start_clock_on_set_time [VARIABLE=VALUE | -u VARIABLE]...: the clock on the
# wall time that set_time gives, with the environment changed so.
start_clock_on_set_time() {
    env "$@" LD_PRELOAD="$FAKETIME_LIB" FAKETIME_TIMESTAMP_FILE="$CLOCK_TIME" FAKETIME_NO_CACHE=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 "$ZENTIL" >"$E2E_TMP/clock.out" 2>"$E2E_TMP/clock.err" &
    CLOCK_PID=$!
    E2E_PIDS+=("$CLOCK_PID")
}

# write_face_ini "FORMAT LINES": settings for pictures to compare: a large
# window and no time signals, whose flashing would invert the picture on the
# hour; the lines go into [Format]. The ticks and the picture of a clock
# before are removed.
write_face_ini() {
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
$1
INI
    rm -f "$TICKS" "$E2E_TMP/ticked.png"
}

window_picture() { import -window "$1" "$2" 2>/dev/null; }

# A clock started with ZENTIL_TRACE_TICKS="$TICKS" records each second it
# put on the screen there.
TICKS="$E2E_TMP/ticks"
# shown_second SECONDS: that second since 1970 reached the screen.
shown_second() { grep -q "^$1 " "$TICKS" 2>/dev/null; }

# True once two pictures of WINDOW in a row are the same; the last is in
# FILE (a .png).
picture_settled() {
    local next="${2%.png}-next.png"
    window_picture "$1" "$next" || return 1
    [[ -f "$2" && "$(compare -metric AE "$2" "$next" null: 2>&1)" == 0 ]] && return 0
    mv "$next" "$2"
    return 1
}

# fresh_clock_equals WHAT PICTURE [ENVIRONMENT...]: a clock started now on
# the time as it stands (with the environment changed as for
# start_clock_on_set_time) paints exactly PICTURE; it is stopped again.
fresh_clock_equals() {
    local what=$1 picture=$2 clock differing="no picture"
    shift 2
    start_clock_on_set_time "$@"
    clock=$(wait_for_window Zentil) || fail "$what: the fresh clock window did not appear"
    # The fresh clock's time stands still: its picture settles once painted.
    fresh_equals_ticked() {
        window_picture "$clock" "$E2E_TMP/fresh.png" || return 1
        differing=$(compare -metric AE "$picture" "$E2E_TMP/fresh.png" "$E2E_TMP/diff.png" 2>&1)
    }
    wait_until 5 fresh_equals_ticked || {
        cp "$picture" "$E2E_TMP/fresh.png" "$E2E_TMP/diff.png" /tmp/ 2>/dev/null
        fail "$what: $differing pixels differ between the ticked and the fresh clock (pictures in /tmp)"
    }
    stop_clock "$what: the fresh clock"
}
