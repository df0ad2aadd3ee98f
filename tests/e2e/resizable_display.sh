# A screen whose size changes under a running clock, as when a monitor is
# switched or its resolution lowered. Xvfb cannot change its own screen size,
# so the clock's X server is Xephyr (which offers the usual RandR sizes),
# nested in an Xvfb of the test's own, with openbox on it. Sourced after
# lib.sh; everything is stopped by PID like the rest.

# e2e_start_resizable_display WxH: exports DISPLAY, the nested server's.
e2e_start_resizable_display() {
    e2e_start_x_server Xvfb -screen 0 "${1}x24"
    e2e_start_x_server Xephyr -screen "$1" -no-host-grab
    e2e_start_openbox
}

# resize_screen WxH: the screen takes that size (one of those that xrandr
# lists) and the test waits until openbox has fitted the work area to it.
resize_screen() {
    xrandr -s "$1" || fail "xrandr cannot set the screen to $1"
    wait_until 10 screen_is "$1" || fail "the screen is $(screen_size), not $1"
}

screen_size() { xdpyinfo | awk '/dimensions:/ { print $2 }'; }
screen_is() { [[ "$(screen_size)" == "$1" ]]; }
