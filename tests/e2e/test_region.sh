# The round shape given to a window that is already shown (as the Style dialog
# does) reaches the display at once: outside the ellipse the pointer is over
# the window behind; the rectangular shape gives the corners back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"
source "$(dirname "$0")/window_probe.sh"

e2e_start_display
start_behind_window
start_window_probe  # at (100, 100), 85 x 120
sleep 0.3
PROBE_AT=$(window_at 142 160)
[[ "$PROBE_AT" != "$BEHIND" ]] || fail "the probe window is not above the window behind"
[[ "$(window_at 102 102)" == "$PROBE_AT" ]] || fail "the rectangular window's corner is not its own"

probe round
wait_until 2 eval '[[ "$(window_at 102 102)" == "$BEHIND" ]]' || fail "made round while shown: the corner is still the window's"
[[ "$(window_at 142 160)" == "$PROBE_AT" ]] || fail "made round while shown: the centre is not the window's"
[[ "$(window_at 142 218)" == "$PROBE_AT" ]] || fail "made round while shown: the bottom of the ellipse is not the window's"
pass "made round while shown: clipped to the ellipse at once"

probe rect
wait_until 2 eval '[[ "$(window_at 102 102)" == "$PROBE_AT" ]]' || fail "made rectangular again: the corner is not the window's"
pass "made rectangular again: the corners are the window's"
