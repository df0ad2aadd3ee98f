# The clock window takes its stored place, pulled into the work area; its
# window-manager state follows fTopMost and the icon mode; when a panel
# changes the work area the window moves in proportion.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/work_area.sh"
source "$(dirname "$0")/clock_window.sh"

e2e_start_display
start_strut_window
set_strut 0 0 0 28  # a bottom panel: work area (0, 0)-(1024, 740)

start_clock_with $'xWindowOrg=2000\nyWindowOrg=2000\nxWindowSize=85\nyWindowSize=120' \
    $'fTopMost=1\nnIconDisplay=0'
expect_geometry "939 620 85 120" "stored (2000, 2000)"
expect_states yes no "fTopMost 1, icon mode 0"
pass "a position beyond the work area is pulled in; above others; on the task bar"
stop_clock

start_clock_with $'xWindowOrg=300\nyWindowOrg=200\nxWindowSize=100\nyWindowSize=140' \
    $'fTopMost=0\nnIconDisplay=2'
expect_geometry "300 200 100 140" "stored (300, 200)"
expect_states no yes "fTopMost 0, icon mode 2"
pass "a position inside the work area is kept; not above others; off the task bar"
stop_clock

start_clock_with $'xWindowOrg=900\nyWindowOrg=600\nxWindowSize=85\nyWindowSize=120' \
    $'fTopMost=1\nnIconDisplay=2'
expect_geometry "900 600 85 120" "before the panel moves"
set_strut 60 0 0 0  # the panel moves to the left edge: (60, 0)-(1024, 768)
expect_geometry "907 622 85 120" "icon mode 2 after the panel moved"
expect_states yes yes "after the rescale"
pass "icon mode 2: scaled to the new work area and shifted with its corner"
set_strut 0 0 0 28
stop_clock

start_clock_with $'xWindowOrg=900\nyWindowOrg=600\nxWindowSize=85\nyWindowSize=120' \
    $'fTopMost=1\nnIconDisplay=0'
set_strut 60 0 0 0
expect_geometry "847 622 85 120" "icon mode 0 after the panel moved"
pass "icon mode 0: scaled, not shifted"
stop_clock
