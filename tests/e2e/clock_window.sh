# The clock under test: started and stopped on a settings file of a few Window
# and Format lines; where its window is and what state the window manager
# gives it. Sourced after lib.sh.

# start_clock_with "WINDOW LINES" "FORMAT LINES": W is the clock's window.
start_clock_with() {
    write_ini <<INI
[Window]
$1
[Format]
$2
INI
    e2e_start_clock
    W=$(wait_for_window Zentil) || fail "no clock window"
}

geometry_is() { [[ "$(window_geometry "$W")" == "$1" ]]; }

stored_rect() { echo "$(ini_value Window xWindowOrg) $(ini_value Window yWindowOrg) $(ini_value Window xWindowSize) $(ini_value Window yWindowSize)"; }
stored_is() { [[ "$(stored_rect)" == "$1" ]]; }

# expect_geometry "X Y CX CY" WHAT: the window is there and the settings file
# holds that rectangle (each within 5 s). The X server has the new geometry
# before the clock has read the window manager's notice of it, so the file
# may follow a moment later.
expect_geometry() {
    wait_until 5 geometry_is "$1" || fail "$2: window at $(window_geometry "$W"), not $1"
    wait_until 5 stored_is "$1" || fail "$2: the settings file holds $(stored_rect), not $1"
}

net_wm_state() { xprop -id "$W" _NET_WM_STATE; }
has_state() { net_wm_state | grep -q "_NET_WM_STATE_$1\b"; }

# expect_states ABOVE SKIP WHAT, each yes or no: _NET_WM_STATE_ABOVE and
# _NET_WM_STATE_SKIP_TASKBAR as expected.
expect_states() {
    local above=$1 skip=$2 what=$3
    # The window manager sets the state once it has mapped the window.
    wait_until 5 has_state_as "$above" ABOVE && wait_until 5 has_state_as "$skip" SKIP_TASKBAR ||
        fail "$what: $(net_wm_state)"
}

has_state_as() {
    if [[ $1 == yes ]]; then has_state "$2"; else ! has_state "$2"; fi
}

# The window under the screen point X Y (the window manager's frame counts).
window_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    local WINDOW
    eval "$(xdotool getmouselocation --shell | grep '^WINDOW=')"
    echo "$WINDOW"
}

# A large window behind the window under test, at (0, 0)-(500, 500); BEHIND is
# what window_at finds over it.
start_behind_window() {
    xlogo -geometry 500x500+0+0 >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10 eval 'xdotool search --class xlogo >/dev/null' || fail "xlogo did not appear"
    sleep 0.5
    BEHIND=$(window_at 50 50)
}
