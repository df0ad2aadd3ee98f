# Pressing the left button on the face and moving the mouse moves the window;
# the settings file then holds the new position. The window escapes the
# pointer by default (vertically), so Shift is held to reach it, as a user does.
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_start_clock
id=$(wait_for_window Zentil) || fail "no clock window"
wait_until 5 ini_is Window xWindowOrg 0 || fail "no position written at creation"
xdotool keydown shift mousemove 40 60
sleep 0.2
read -r x y w h < <(window_geometry "$id")
[[ "$x $y" == "0 0" ]] || fail "with Shift held the window still escaped to $x,$y"
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((40 + step * 25)) $((60 + step * 15))
    sleep 0.03
done
sleep 0.2  # let the window manager see the last motion before the release
xdotool mouseup 1 keyup shift
wait_until 5 eval 'ini_is Window xWindowOrg 250 && ini_is Window yWindowOrg 150' ||
    fail "after the drag the file holds $(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg), expected 250,150"
read -r x y w h < <(window_geometry "$id")
[[ "$x $y $w $h" == "250 150 85 120" ]] || fail "window at $x,$y size ${w}x$h after the drag"
pass "a drag by the face moves the window and saves the position"

# Without Shift the pointer over the window makes it jump to the mirrored place.
xdotool mousemove 300 600 sleep 0.2 mousemove 290 200
wait_until 5 ini_is Window yWindowOrg 498 || fail "no escape: the file holds y $(ini_value Window yWindowOrg)"
pass "without Shift the window escapes the pointer"

kill -TERM "$CLOCK_PID"
wait_for_exit "$CLOCK_PID"
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE"
[[ "$(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg)" == "250,498" ]] ||
    fail "the final save lost the position"

# The rectangular window's edge is a sizing frame: dragging the bottom-right
# corner makes it larger, and the file follows.
e2e_start_clock
id=$(wait_for_window Zentil) || fail "no clock window for the resize"
read -r x y w h < <(window_geometry "$id")
xdotool keydown shift mousemove $((x + w - 2)) $((y + h - 2))
sleep 0.2
xdotool mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove $((x + w - 2 + step * 10)) $((y + h - 2 + step * 12))
    sleep 0.03
done
sleep 0.2
xdotool mouseup 1 keyup shift
wait_until 5 eval 'ini_is Window xWindowSize 135 && ini_is Window yWindowSize 180' ||
    fail "after the resize the file holds $(ini_value Window xWindowSize)x$(ini_value Window yWindowSize), expected 135x180"
pass "the sizing frame resizes the window and the file follows"
kill -TERM "$CLOCK_PID"
wait_for_exit "$CLOCK_PID"
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after the resize"
