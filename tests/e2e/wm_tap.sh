# A tap on the face (press and release at once, as a touchpad's tap-to-click
# sends) is a click, not the start of a drag: the pointer moving afterwards
# with no button held leaves the window where it was, and the next right
# click opens the context menu. The press asks the window manager for a move;
# its release may come before the window manager has taken the pointer.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"
e2e_start_display

start_clock_with $'xWindowOrg=100\nyWindowOrg=100\nxWindowSize=85\nyWindowSize=120' 'nWindowMove=0'
expect_geometry "100 100 85 120" "at the start"

# The window manager may take the pointer a moment after the release: each
# tap is followed by moves spread over a second. The face asks for a move,
# the sizing frame's corner for a resize.
for at in "140 160 face" "183 218 corner" "140 160 face" "183 218 corner"; do
    read -r x y what <<<"$at"
    xdotool mousemove "$x" "$y" sleep 0.3 click 1
    for step in 1 2 3 4 5; do
        xdotool sleep 0.2 mousemove $((x + step * 40)) $((y + step * 30))
    done
    sleep 0.3
    geometry_is "100 100 85 120" || fail "after a tap on the $what the window followed the pointer: $(window_geometry "$W")"
done
stored_is "100 100 85 120" || fail "after the taps the settings file holds $(stored_rect)"
pass "a tap on the face or the sizing frame neither moves nor resizes the window"

before=$(windows_of "$CLOCK_PID" | wc -l)
xdotool mousemove 140 160 sleep 0.3 click 3
wait_until 5 eval '(( $(windows_of "$CLOCK_PID" | wc -l) > before ))' || fail "the right click after the taps opened no menu"
xdotool key Escape
wait_until 5 eval '(( $(windows_of "$CLOCK_PID" | wc -l) == before ))' || fail "Escape left the menu open"
pass "the right click after the taps opens the menu"

# A real drag still moves the window.
press_and_drag_to 140 160 180 190 "$W" "140 130 85 120" || fail "after the taps a drag did not start ($(window_geometry "$W"))"
xdotool mouseup 1
wait_until 5 stored_is "140 130 85 120" || fail "after the drag the settings file holds $(stored_rect)"
pass "a drag after the taps still moves the window"
stop_clock "after the taps"
