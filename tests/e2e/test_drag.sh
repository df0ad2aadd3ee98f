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
press_and_drag_to 40 60 82 78 "$id" "42 18 85 120" || fail "the drag did not start ($(window_geometry "$id"))"
for step in 2 3 4 5; do
    drag_to $((40 + step * 42)) $((60 + step * 18)) "$id" "$((step * 42)) $((step * 18)) 85 120" ||
        fail "the window did not follow the drag at step $step ($(window_geometry "$id"))"
done
xdotool mouseup 1 keyup shift
wait_until 5 eval 'ini_is Window xWindowOrg 210 && ini_is Window yWindowOrg 90' ||
    fail "after the drag the file holds $(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg), expected 210,90"
read -r x y w h < <(window_geometry "$id")
[[ "$x $y $w $h" == "210 90 85 120" ]] || fail "window at $x,$y size ${w}x$h after the drag"
pass "a drag by the face moves the window and saves the position"

# Without Shift the pointer over the window makes it jump to the mirrored place.
xdotool mousemove 300 600 sleep 0.2 mousemove 290 200
wait_until 5 ini_is Window yWindowOrg 558 || fail "no escape: the file holds y $(ini_value Window yWindowOrg)"
pass "without Shift the window escapes the pointer"

stop_clock "after the drag"
[[ "$(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg)" == "210,558" ]] ||
    fail "the final save lost the position"

# The rectangular window's edge is a sizing frame: dragging the bottom-right
# corner makes it larger, and the file follows.
write_ini <<'INI'
[Window]
xWindowOrg=100
yWindowOrg=100
xWindowSize=85
yWindowSize=120
[Format]
nWindowMove=0
INI
e2e_start_clock
id=$(wait_for_window Zentil) || fail "no clock window for the resize"
read -r x y w h < <(window_geometry "$id")
[[ "$x $y $w $h" == "100 100 85 120" ]] || fail "the clock to resize is at $x,$y ${w}x$h"
press_and_drag_to $((x + w - 2)) $((y + h - 2)) $((x + w + 8)) $((y + h + 10)) "$id" "100 100 95 132" ||
    fail "the resize did not start ($(window_geometry "$id"))"
for step in 2 3 4 5; do
    drag_to $((x + w - 2 + step * 10)) $((y + h - 2 + step * 12)) "$id" "100 100 $((85 + step * 10)) $((120 + step * 12))" ||
        fail "the window did not follow the resize at step $step ($(window_geometry "$id"))"
done
xdotool mouseup 1
wait_until 5 eval 'ini_is Window xWindowSize 135 && ini_is Window yWindowSize 180' ||
    fail "after the resize the file holds $(ini_value Window xWindowSize)x$(ini_value Window yWindowSize), expected 135x180"
pass "the sizing frame resizes the window and the file follows"
stop_clock "after the resize"
