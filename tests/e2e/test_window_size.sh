# The stored size as the real program shows and saves it: a size of 0, below
# 0 or not a number is held to the minimum track size (the window is mapped
# and the file holds what is shown); a window wider or taller than the screen
# keeps its size: a wider one ends with its right edge on the work area's, a
# taller one has its bottom edge put there at creation and its top pulled back
# to the work area's top by the clamp after the size change.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"

e2e_start_display  # work area (0, 0)-(1024, 768)

# expect_size "WINDOW LINES" "X Y CX CY" WHAT
expect_size() {
    start_clock_with "$1" ""
    expect_geometry "$2" "$3"
    pass "$3: shown and stored as $2"
    stop_clock
}

expect_size $'xWindowOrg=2000\nyWindowOrg=2000\nxWindowSize=0\nyWindowSize=0' "994 723 30 45" "size 0 x 0"
expect_size $'xWindowOrg=2000\nyWindowOrg=2000\nxWindowSize=-100\nyWindowSize=-5' "994 723 30 45" "size -100 x -5"
expect_size $'xWindowSize=abc\nyWindowSize=abc' "0 0 30 45" "size abc x abc"
expect_size $'xWindowOrg=0\nyWindowOrg=0\nxWindowSize=1200\nyWindowSize=120' "-176 0 1200 120" "1200 x 120 at 0, 0"
expect_size $'xWindowOrg=0\nyWindowOrg=0\nxWindowSize=300\nyWindowSize=900' "0 0 300 900" "300 x 900 at 0, 0"
