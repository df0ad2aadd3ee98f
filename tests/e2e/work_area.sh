# Changes the work area the way a panel does: an ordinary window (xlogo) that
# reserves screen edges through _NET_WM_STRUT_PARTIAL, which openbox takes out
# of _NET_WORKAREA. Sourced after lib.sh.

# Starts the reserving window; STRUT_WINDOW is its id.
start_strut_window() {
    xlogo -geometry 40x20+400+300 >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    STRUT_WINDOW=""
    wait_until 10 strut_window_found || fail "xlogo did not appear"
}

# xlogo sets no _NET_WM_PID; it is the only one on this display.
strut_window_found() {
    STRUT_WINDOW=$(xdotool search --class xlogo 2>/dev/null | head -n1)
    [[ -n "$STRUT_WINDOW" ]] && xwininfo -id "$STRUT_WINDOW" | grep -q IsViewable
}

# Reserves LEFT RIGHT TOP BOTTOM pixels of the screen's edges and waits until
# the work area shows it.
set_strut() {
    local left=$1 right=$2 top=$3 bottom=$4 width height
    read -r width height < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
    xprop -id "$STRUT_WINDOW" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL \
        "$left,$right,$top,$bottom,0,$((height - 1)),0,$((height - 1)),0,$((width - 1)),0,$((width - 1))"
    local expected="$left, $top, $((width - left - right)), $((height - top - bottom))"
    wait_until 10 work_area_is "$expected" || fail "work area is $(xprop -root _NET_WORKAREA), not $expected"
}

work_area_is() { xprop -root _NET_WORKAREA | grep -q "= $1"; }
