# The escaping window jumps to the mirrored position when the pointer moves
# onto it, and back at the next move; with Shift or Ctrl held it stays.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/work_area.sh"
source "$(dirname "$0")/clock_window.sh"

# Moves the pointer in two steps, so that the window sees motion over it.
point_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool mousemove "$(($1 + 1))" "$(($2 + 1))"
}

# escape_at X Y "X Y CX CY" WHAT: the pointer moves over the window at X Y
# until the window has jumped there (a busy display can be slow to deliver
# the first motion), then the settings file must hold the new rectangle.
escape_at() {
    local try
    for ((try = 0; try < 10; try++)); do
        point_at "$(($1 + try))" "$2"
        wait_until 1 geometry_is "$3" && break
    done
    expect_geometry "$3" "$4"
}

e2e_start_display
start_strut_window
set_strut 0 0 0 28  # work area (0, 0)-(1024, 740)
xdotool mousemove 500 400

start_clock_with $'xWindowOrg=900\nyWindowOrg=10\nxWindowSize=85\nyWindowSize=120' $'nWindowMove=2'
expect_geometry "900 10 85 120" "before the pointer comes"
escape_at 940 70 "39 10 85 120" "horizontal escape"
pass "horizontal: x 900 -> 39, stored"

for key in shift ctrl; do
    xdotool keydown "$key"
    point_at 80 70  # onto the window at 39
    sleep 1
    geometry_is "39 10 85 120" || fail "moved with $key held: $(window_geometry "$W")"
    xdotool keyup "$key"
    xdotool mousemove 500 400
done
pass "with Shift or Ctrl held the pointer reaches the window"

escape_at 80 70 "900 10 85 120" "escape back"
escape_at 940 70 "39 10 85 120" "escape again"
pass "a reflected window under the pointer jumps back at the next move"
stop_clock

xdotool mousemove 500 400
start_clock_with $'xWindowOrg=300\nyWindowOrg=10\nxWindowSize=85\nyWindowSize=120' $'nWindowMove=1'
escape_at 340 60 "300 610 85 120" "vertical escape"
pass "vertical: y 10 -> 610, stored"
stop_clock

start_clock_with $'xWindowOrg=300\nyWindowOrg=10\nxWindowSize=85\nyWindowSize=120' $'nWindowMove=0'
point_at 340 60
sleep 1
geometry_is "300 10 85 120" || fail "moved with the escape off: $(window_geometry "$W")"
pass "off: the window stays under the pointer"
stop_clock
