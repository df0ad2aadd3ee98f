# Switching the window between the top-most band and the normal one keeps the
# same X window (no new window, no flicker, nothing lost) and changes
# _NET_WM_STATE_ABOVE. The window is a bare QtWindow (tests/e2e/band_probe).
source "$(dirname "$0")/lib.sh"

PROBE="$(dirname "$ZENTIL")/tests/band_probe"
[[ -x "$PROBE" ]] || fail "no $PROBE"

e2e_start_display
coproc BAND { exec "$PROBE" 2>"$E2E_TMP/probe.err"; }
E2E_PIDS+=("$BAND_PID")

# Reads the probe's next line: "WHAT ID"; sets ID.
read_id() {
    local what
    read -r -t 10 what ID <&"${BAND[0]}" || fail "the probe said nothing"
    [[ "$what" == "$1" ]] || fail "the probe said $what, not $1"
}

above() { xprop -id "$ID" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
managed() { xprop -root _NET_CLIENT_LIST | grep -q "$ID\b"; }

read_id shown
FIRST=$ID
wait_until 5 managed || fail "the window was not managed"
wait_until 5 above || fail "created top-most without _NET_WM_STATE_ABOVE"

for band in normal top normal; do
    echo "$band" >&"${BAND[1]}"
    read_id placed
    [[ "$ID" == "$FIRST" ]] || fail "band $band: a new native window $ID instead of $FIRST"
    if [[ $band == top ]]; then
        wait_until 5 above || fail "band top: no _NET_WM_STATE_ABOVE"
    else
        wait_until 5 eval '! above' || fail "band normal: still _NET_WM_STATE_ABOVE"
    fi
    managed || fail "band $band: the window manager lost the window"
done
pass "top-most on and off on the same X window, $FIRST"
