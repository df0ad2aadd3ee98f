# The screen shrinks under the clock. openbox first pushes the window onto the
# smaller screen, and the clock saves that move like any other; the clock's
# own move in proportion to the new work area must start from where the window
# was before the change, not from where the window manager pushed it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/work_area.sh"
source "$(dirname "$0")/clock_window.sh"
source "$(dirname "$0")/resizable_display.sh"

# expect_kept "X Y CX CY" WHAT: the settings file still holds the rectangle
# once the clock has ended, so nothing moved the window after it got there.
expect_kept() {
    stop_clock "$2"
    stored_is "$1" || fail "$2: the settings file holds $(stored_rect) after the exit, not $1"
}

e2e_start_resizable_display 1024x768

start_clock_with $'xWindowOrg=900\nyWindowOrg=600\nxWindowSize=85\nyWindowSize=120' ""
expect_geometry "900 600 85 120" "on the 1024 x 768 screen"
resize_screen 800x600
expect_geometry "703 468 85 120" "the screen shrunk to 800 x 600"
expect_kept "703 468 85 120" "the screen shrunk to 800 x 600"
pass "screen 1024 x 768 to 800 x 600: (900, 600) is scaled to (703, 468)"

start_strut_window
set_strut 0 0 0 28  # a bottom panel: work area (0, 0)-(800, 572)
start_clock_with $'xWindowOrg=700\nyWindowOrg=450\nxWindowSize=85\nyWindowSize=120' ""
expect_geometry "700 450 85 120" "on the work area 800 x 572"
resize_screen 640x480
wait_until 10 work_area_is "0, 0, 640, 452" || fail "work area is $(xprop -root _NET_WORKAREA), not 640 x 452"
expect_geometry "555 332 85 120" "the work area shrunk to 640 x 452"
expect_kept "555 332 85 120" "the work area shrunk to 640 x 452"
pass "work area 800 x 572 to 640 x 452: (700, 450) is scaled to (560, 355) and clamped to (555, 332)"
