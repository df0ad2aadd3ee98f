# Minimising keeps the restored window's rectangle in the settings file: a
# minimised window reports nothing, and what the window manager changed
# meanwhile is saved once the window is restored.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"

minimised() { has_state HIDDEN; }

e2e_start_display
start_clock_with $'xWindowOrg=300\nyWindowOrg=200\nxWindowSize=85\nyWindowSize=120' $'nIconDisplay=0\nnWindowMove=0'
expect_geometry "300 200 85 120" "before minimising"

xdotool windowminimize "$W"
wait_until 5 minimised || fail "the window did not minimise: $(net_wm_state)"
xdotool windowmove "$W" 700 500  # a change while minimised
wait_until 5 geometry_is "700 500 85 120" || fail "the window manager did not move the minimised window"
sleep 0.5
[[ "$(stored_rect)" == "300 200 85 120" ]] || fail "while minimised the file holds $(stored_rect)"
pass "while minimised the file keeps the restored window's rectangle"

xdotool windowactivate "$W"
wait_until 5 eval '! minimised' || fail "the window was not restored"
expect_geometry "700 500 85 120" "after restoring"
pass "restored, the window's rectangle is saved as it now is"

xdotool windowminimize "$W"
wait_until 5 minimised || fail "the window did not minimise again"
stop_clock
[[ "$(stored_rect)" == "700 500 85 120" ]] || fail "ending while minimised left $(stored_rect)"
pass "ending while minimised saves the restored window's rectangle"
