# Switching a shown window between the top-most band and the normal one keeps
# the same X window (no new window, no flicker, nothing lost) and changes
# _NET_WM_STATE_ABOVE.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/window_probe.sh"

above() { xprop -id "$ID" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }

e2e_start_display
start_window_probe
FIRST=$ID
wait_until 5 above || fail "created top-most without _NET_WM_STATE_ABOVE"

for band in normal top normal; do
    probe "$band"
    [[ "$ID" == "$FIRST" ]] || fail "band $band: a new native window $ID instead of $FIRST"
    if [[ $band == top ]]; then
        wait_until 5 above || fail "band top: no _NET_WM_STATE_ABOVE"
    else
        wait_until 5 eval '! above' || fail "band normal: still _NET_WM_STATE_ABOVE"
    fi
    probe_managed || fail "band $band: the window manager lost the window"
done
pass "top-most on and off on the same X window, $FIRST"
