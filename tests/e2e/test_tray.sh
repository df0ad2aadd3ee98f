# Icon mode 1 puts the clock's icon into the system tray (trayer is the tray
# host): off the task bar, a tip on hover, and a left or a right press opens
# the context menu with its bottom-right corner at the cursor. Without a tray,
# and in modes 0 and 2, there is no icon; a tray that comes after the clock
# gets it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"

start_tray() {
    trayer --edge bottom --align right --widthtype pixel --width 100 --height 24 >/dev/null 2>&1 &
    TRAYER_PID=$!
    E2E_PIDS+=("$TRAYER_PID")
    wait_until 10 eval 'xprop -root | grep -q "^_NET_SUPPORTING"' || fail "no root properties"
    wait_until 10 tray_owned || fail "trayer does not own the tray"
}

tray_owned() { xdotool search --class trayer >/dev/null 2>&1; }

# The clock's window docked in trayer's panel (in the panel's subtree, which
# xwininfo indents under it); empty when none.
tray_icon() {
    xwininfo -root -tree | awk '{ indent = match($0, /[^ ]/) }
                                inside && indent <= depth { inside = 0 }
                                /"panel": \("panel" "trayer"\)/ { inside = 1; depth = indent; next }
                                inside && /\("zentil" "Zentil"\)/ { print $1; exit }'
}

icon_docked() { ICON=$(tray_icon); [[ -n "$ICON" ]]; }

# The first visible window of the clock that is transient for WINDOW and is
# (or, with "not", is not) a tooltip; empty when none.
transient_for() {
    local owner=$1 want=$2 w props
    for w in $(windows_of "$CLOCK_PID"); do
        props=$(xprop -id "$w" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE 2>/dev/null)
        grep -q "window id # $(printf '0x%x' "$owner")\b" <<<"$props" || continue
        if grep -q _NET_WM_WINDOW_TYPE_TOOLTIP <<<"$props"; then
            [[ $want == tooltip ]] && { echo "$w"; return; }
        else
            [[ $want == not ]] && { echo "$w"; return; }
        fi
    done
}

# The context menu is the clock window's popup; the tip belongs to the icon.
menu_open() { MENU=$(transient_for "$W" not); [[ -n "$MENU" ]]; }
menu_closed() { [[ -z "$(transient_for "$W" not)" ]]; }
tip_shown() { [[ -n "$(transient_for "$ICON" tooltip)" ]]; }
clock_active() { xprop -root _NET_ACTIVE_WINDOW | grep -q "window id # $(printf '0x%x' "$W")\b"; }

expect_menu_at_cursor() {
    local button=$1 cx cy
    xdotool mousemove --window "$ICON" 8 8
    sleep 0.2
    eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
    cx=$X cy=$Y
    xdotool click "$button"
    wait_until 5 menu_open || fail "button $button on the icon opened no menu"
    clock_active || fail "button $button: the clock window is not in the foreground"
    local x y w h
    read -r x y w h < <(window_geometry "$MENU")
    [[ "$((x + w)) $((y + h))" == "$cx $cy" ]] ||
        fail "button $button: menu at $x,$y ${w}x$h, its bottom-right corner is not the cursor $cx,$cy"
    xdotool key Escape
    wait_until 5 menu_closed || fail "Escape left the menu open"
    sleep 0.3
}

e2e_start_display
start_tray

start_clock_with $'xWindowOrg=300\nyWindowOrg=200\nxWindowSize=85\nyWindowSize=120' $'nIconDisplay=1\nnWindowMove=0'
wait_until 10 icon_docked || fail "no icon in the tray"
expect_states yes yes "icon mode 1"
pass "icon mode 1: the icon docks in the tray, the window is off the task bar"

xdotool mousemove --window "$ICON" 8 8 sleep 0.1 mousemove --window "$ICON" 9 9
wait_until 5 tip_shown || fail "no tip on hover"
menu_closed || fail "hovering opened the menu"
xdotool mousemove 500 300
wait_until 5 eval '! tip_shown' || fail "the tip stays after the pointer left"
pass "hovering over the icon shows its tip (its text is not readable from outside)"

expect_menu_at_cursor 1
expect_menu_at_cursor 3
pass "a left and a right press open the menu with its bottom-right corner at the cursor"

xdotool mousemove --window "$ICON" 8 8
sleep 0.3
xdotool click 3
wait_until 5 menu_open || fail "no menu for Exit"
xdotool key x  # E&xit
wait_for_exit "$CLOCK_PID"
[[ "$EXIT_CODE" == 0 ]] || fail "Exit from the tray menu ended with $EXIT_CODE"
wait_until 5 eval '[[ -z "$(tray_icon)" ]]' || fail "the icon stayed after Exit"
pass "Exit from the tray menu ends the clock and removes the icon"

for mode in 0 2; do
    start_clock_with $'xWindowOrg=300\nyWindowOrg=200' "nIconDisplay=$mode"
    sleep 1
    [[ -z "$(tray_icon)" ]] || fail "icon mode $mode shows a tray icon"
    stop_clock
done
pass "icon modes 0 and 2 show no tray icon"

kill "$TRAYER_PID" && wait "$TRAYER_PID" 2>/dev/null
wait_until 5 eval '! tray_owned' || fail "trayer did not end"
start_clock_with $'xWindowOrg=300\nyWindowOrg=200' $'nIconDisplay=1\nnWindowMove=0'
expect_geometry "300 200 85 120" "icon mode 1 without a tray"
expect_states yes yes "icon mode 1 without a tray"
pass "icon mode 1 without a tray runs like mode 2: shown, off the task bar, no error"

# At log-in the clock may start before the panel: the icon docks once a tray comes.
sleep 3
start_tray
wait_until 10 icon_docked || fail "no icon in the tray that started after the clock"
expect_menu_at_cursor 3
stop_clock
pass "a tray that starts after the clock gets the icon, and a press on it opens the clock's menu"

# The tip's text is not readable from outside, but its lines are: "Zentil"
# alone, then a line more for a running timer and one for the next alarm,
# set when they change (the command line, over a session bus of the test's
# own, starts and stops them), and one line again once they are gone.
e2e_start_session_bus
export DBUS_SESSION_BUS_ADDRESS=$E2E_BUS
start_clock_with $'xWindowOrg=300\nyWindowOrg=200' $'nIconDisplay=1\nnWindowMove=0'
wait_until 10 icon_docked || fail "no icon in the tray with a session bus"
wait_until 10 eval '"$ZENTIL" --status >/dev/null 2>&1' || fail "the clock does not answer on the bus"
# tip_height: the tip's height in pixels, hovered anew.
tip_height() {
    local tip x y w h
    xdotool mousemove 500 300
    wait_until 5 eval '! tip_shown' || fail "the tip stays after the pointer left"
    xdotool mousemove --window "$ICON" 8 8 sleep 0.1 mousemove --window "$ICON" 9 9
    wait_until 5 tip_shown || fail "no tip on hover"
    tip=$(transient_for "$ICON" tooltip)
    read -r x y w h < <(window_geometry "$tip")
    echo "$h"
}
one_line=$(tip_height)
"$ZENTIL" --start-timer 1 --minutes 3 && "$ZENTIL" --alarm 0 on || fail "the commands failed"
three_lines=$(tip_height)
"$ZENTIL" --stop-timer 1 && "$ZENTIL" --alarm 0 off || fail "the commands failed"
again=$(tip_height)
line=$(((three_lines - one_line) / 2))
((line >= 10 && one_line >= line && again == one_line)) ||
    fail "tip heights $one_line, $three_lines with a timer and an alarm, $again after: not one line, three, one"
stop_clock
pass "the tip grows by a line for the running timer and one for the next alarm, and shrinks back ($one_line, $three_lines, $again px)"
