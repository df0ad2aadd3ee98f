# A round window is clipped to its inscribed ellipse: the pointer outside the
# ellipse is over the window behind. The rectangular window can be resized by
# dragging its edge; the round one cannot.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"

# Presses the left button at X Y, moves by DX DY in steps and releases. The
# pauses give the window manager time to take the drag over.
drag() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.5
    local step
    for step in 1 2 3 4; do
        xdotool mousemove "$(($1 + $3 * step / 4))" "$(($2 + $4 * step / 4))"
        sleep 0.2
    done
    sleep 0.3
    xdotool mouseup 1
    sleep 0.3
}

e2e_start_display
start_behind_window

for topmost in 1 0; do  # without the top-most band, Qt replaces the native window while showing it
    start_clock_with $'xWindowOrg=100\nyWindowOrg=100\nxWindowSize=85\nyWindowSize=120\nfRoundWindow=1' \
        $'nWindowMove=0\nfTopMost='$topmost
    expect_geometry "100 100 85 120" "round window"
    CLOCK=$(window_at 142 160)
    [[ "$CLOCK" != "$BEHIND" ]] || fail "the round window's centre is not over the clock"
    for corner in "102 102" "182 102" "102 217" "182 217"; do
        [[ "$(window_at $corner)" == "$BEHIND" ]] || fail "fTopMost $topmost: corner $corner is not over the window behind"
    done
    for edge in "101 160" "183 160" "142 101" "142 218"; do  # the ellipse touches the middle of each edge
        [[ "$(window_at $edge)" == "$CLOCK" ]] || fail "fTopMost $topmost: $edge is outside the ellipse"
    done
    pass "fTopMost $topmost: round window, 85 x 120 ellipse; its corners belong to the window behind"

    drag 142 217 40 30  # at the bottom edge: moves the round window instead of sizing it
    expect_geometry "140 130 85 120" "dragging the round window's edge"
    pass "fTopMost $topmost: the round window has no sizing frame"
    stop_clock
done

start_clock_with $'xWindowOrg=100\nyWindowOrg=100\nxWindowSize=85\nyWindowSize=120\nfRoundWindow=0' $'nWindowMove=0'
CLOCK=$(window_at 142 160)
[[ "$(window_at 102 102)" == "$CLOCK" ]] || fail "the rectangular window's corner is not the clock"
pass "rectangular window: its corners are its own"
# How far the window manager follows a drag on a busy display varies, so the
# sizes are checked by direction: grown where dragged, the opposite edges kept.
geometry_now() { read -r x y w h < <(window_geometry "$W"); }
grown_down_right() { geometry_now; [[ "$x $y" == "100 100" ]] && ((w > 85 && h > 120)); }
grown_left() { geometry_now; ((x < 100 && x + w == right && h == height)); }

drag 183 218 40 30  # the bottom-right corner of the sizing frame
wait_until 5 grown_down_right || fail "after dragging the bottom-right corner: $x $y $w $h"
sleep 0.5
geometry_now
expect_geometry "$x $y $w $h" "after dragging the bottom-right corner"
right=$((x + w)) height=$h
drag 101 160 -20 0  # the left edge
wait_until 5 grown_left || fail "after dragging the left edge: $x $y $w $h"
sleep 0.5
geometry_now
expect_geometry "$x $y $w $h" "after dragging the left edge"
pass "the rectangular window is sized by dragging its edges; the settings file follows"
stop_clock
