# A compositor for the end-to-end tests (source after lib.sh): weston on its
# headless back end, drawing into memory so that it can take screenshots, with
# its X server (Xwayland) for X11 clients. Stopped by PID like the rest.

# Starts weston; exports WAYLAND_DISPLAY and DISPLAY (its Xwayland).
e2e_start_weston() {
    unset DISPLAY QT_QPA_PLATFORM
    export WAYLAND_DISPLAY="zentil-e2e-$$"
    # --debug lets any client take a screenshot.
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --xwayland --debug \
        --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$E2E_TMP/weston.log" 2>&1 &
    E2E_PIDS+=($!)
    # weston picks a free X display number itself and says which.
    wait_until 20 grep -q 'xserver listening on display' "$E2E_TMP/weston.log" ||
        fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
    DISPLAY=$(grep -o 'xserver listening on display :[0-9]*' "$E2E_TMP/weston.log" | grep -o ':[0-9]*$')
    export DISPLAY
    # Xwayland starts with its first client; its window manager is weston's.
    wait_until 20 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || fail "no Xwayland on $DISPLAY"
    wait_until 20 eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "weston's window manager did not take over $DISPLAY"
}

# The screen as weston shows it, into FILE (PNG).
weston_screenshot() {
    local dir="$E2E_TMP/shots"
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
    local shot
    shot=$(ls "$dir"/*.png 2>/dev/null | head -n1)
    [[ -n "$shot" ]] && mv "$shot" "$1"
}

# "X Y W H" of the smallest rectangle that holds every pixel of the colour
# #RRGGBB in the PNG FILE; empty when there is none.
colour_box() {
    local box
    box=$(convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -format '%@' info: 2>/dev/null)
    # ImageMagick writes WxH+X+Y.
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    ((BASH_REMATCH[1] > 1)) || return 0
    echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}
