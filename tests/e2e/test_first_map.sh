# The clock's X window is made with its stored rectangle, whatever the band and
# the icon mode, so that a window manager that places a window where it was
# made (as weston's does) sees the right place from the start. The X server's
# notice of each new window (CreateNotify) tells where it was made.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"
e2e_start_display

# Starts watching the root for new windows into $E2E_TMP/created.log, and
# returns once the watch sees a window made after it started.
watch_creations() {
    xev -root -event substructure >"$E2E_TMP/created.log" 2>&1 &
    WATCH_PID=$!
    E2E_PIDS+=("$WATCH_PID")
    local probe
    for ((try = 0; try < 50; try++)); do
        xlogo -geometry 10x10+900+700 >/dev/null 2>&1 &
        probe=$!
        wait_until 0.5 grep -q CreateNotify "$E2E_TMP/created.log" && { kill "$probe"; wait "$probe" 2>/dev/null; return 0; }
        kill "$probe"; wait "$probe" 2>/dev/null
    done
    fail "the window watch saw nothing"
}

# "X Y W H" with which the X window ID (decimal) was made.
made_with() {
    local hex
    hex=$(printf '0x%x' "$1")
    awk -v w="$hex" '
        /CreateNotify/ { inside = 1; next }
        inside && index($0, "window " w ",") {
            if (match($0, /\(-?[0-9]+,-?[0-9]+\), width [0-9]+, height [0-9]+/)) {
                s = substr($0, RSTART, RLENGTH)
                gsub(/[(),]|width|height/, " ", s)
                $0 = s
                print $1, $2, $3, $4
                exit
            }
        }
        { inside = 0 }
    ' "$E2E_TMP/created.log"
}

# icon mode, fTopMost
for mode in "0 1" "2 0" "1 0" "0 0"; do
    read -r icon topmost <<<"$mode"
    watch_creations
    start_clock_with $'xWindowOrg=200\nyWindowOrg=150\nxWindowSize=95\nyWindowSize=130' \
        $'nWindowMove=0\nnIconDisplay='"$icon"$'\nfTopMost='"$topmost"
    made=$(made_with "$W")
    [[ "$made" == "200 150 95 130" ]] ||
        fail "icon mode $icon, fTopMost $topmost: the window was made at '${made}', not at its stored 200 150 95 130"
    expect_geometry "200 150 95 130" "icon mode $icon, fTopMost $topmost"
    stop_clock "icon mode $icon, fTopMost $topmost"
    kill "$WATCH_PID"
done
pass "the clock's window is made with its stored rectangle in every band and icon mode"
