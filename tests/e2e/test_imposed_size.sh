# A size the window manager imposes (here openbox's maximised state, as a
# tiling window manager's tile) fills the window but is not the person's: the
# file keeps the stored rectangle through it, and the window takes its own
# size back when the state goes.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"

e2e_start_display  # work area (0, 0)-(1024, 768)
start_clock_with $'xWindowOrg=200\nyWindowOrg=150\nxWindowSize=85\nyWindowSize=127' "nWindowMove=0"
expect_geometry "200 150 85 127" "start"

width() { window_geometry "$W" | cut -d' ' -f3; }
wmctrl -i -r "$W" -b add,maximized_vert,maximized_horz || fail "wmctrl could not ask for the maximised state"
wait_until 5 eval '(($(width) > 85))' || fail "the window manager did not maximise the clock: $(window_geometry "$W")"
sleep 1  # the clock reads the window manager's notices
stored_is "200 150 85 127" || fail "maximised at $(window_geometry "$W"), the file holds $(stored_rect)"
pass "maximised to $(window_geometry "$W"), the file keeps 200 150 85 127"

wmctrl -i -r "$W" -b remove,maximized_vert,maximized_horz
expect_geometry "200 150 85 127" "after the maximised state"
stop_clock "after the maximised state"
stored_is "200 150 85 127" || fail "after Exit the file holds $(stored_rect)"
pass "back at its own size; the file holds 200 150 85 127 after the end"
