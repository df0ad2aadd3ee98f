# Under a compositor's X server (weston's Xwayland) the clock appears at its
# stored place and the file keeps it. That window manager places a window
# where the window was made, so the window must be made there. What the X
# server says of the window's place is not where weston shows it (weston keeps
# the frames at 0,0), so the place is read off a screenshot, by the clock's
# background colour.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston_lib.sh"
e2e_start_weston

write_ini <<'INI'
[Window]
xWindowOrg=200
yWindowOrg=150
xWindowSize=85
yWindowSize=120
[Format]
nWindowMove=0
nIconDisplay=2
[Color]
nColorBack=0xff0000
INI
QT_QPA_PLATFORM=xcb e2e_start_clock
W=$(wait_for_window Zentil) || fail "no clock window on weston's X server"

shown_at() {
    weston_screenshot "$E2E_TMP/screen.png" && [[ "$(colour_box "$E2E_TMP/screen.png" '#0000ff')" == "$1" ]]
}
wait_until 10 shown_at "200 150 85 120" ||
    fail "the clock is shown at $(colour_box "$E2E_TMP/screen.png" '#0000ff'), not at its stored place 200 150 85 120"
pass "under Xwayland the clock appears at its stored place"

sleep 1  # the window manager's notices of the map reach the clock
stop_clock "under Xwayland"
[[ "$(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg)" == "200,150" ]] ||
    fail "the file holds $(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg) after the start, not 200,150"
pass "the file keeps the stored place"
