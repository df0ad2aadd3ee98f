# Every dialog as a screen reader hears it: the clock runs with the
# accessibility bus of its own session, each dialog is opened by keyboard
# and an AT-SPI client (screen_reader.py, the stack Orca uses) checks its
# controls' roles, names, states and values against a table; Tab brings a
# focus event, a scroll-bar key a value-changed event of the bar and of its
# value box, a spinner step one of the spinner, and a started timer's
# indicator says so. The clock window's readout holds the time as it goes
# on, while the clock sends no event for it.
if [[ -z "${ZENTIL_OWN_SESSION_BUS:-}" ]]; then
    # A session bus of the test's own, ended with the test.
    ZENTIL_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

client() { /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$@" || fail "the screen reader's check: $*"; }
close_dialog() {
    xdotool key Escape
    wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" "$1")" ]]' || fail "Esc did not close $1"
}

e2e_start_display
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/at-spi.log" 2>&1 &
E2E_PIDS+=($!)
write_ini <<'INI'
[Format]
nWindowMove=0
fSecDigital=1
[Font]
lf.lfFaceName=Nimbus Roman
lf.lfHeight=-30
INI
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 e2e_start_clock
wait_for_window Zentil >/dev/null || fail "no clock window"
# The clock window tells the time as it goes on, and sends nothing for it.
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" readout || fail "the screen reader's check: readout"
# A listener to everything, as a screen reader is, while dialogs come and go.
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" listen &
E2E_PIDS+=($!)

style=$(open_from_menu "t t Return" STYLE) || fail "the menu's Style command opened no STYLE dialog"
client tree STYLE
client focus STYLE CANCEL Tab
xdotool key alt+l
wait_for_window "ANALOG CLOCK" >/dev/null || fail "Alt+L opened no ANALOG CLOCK dialog"
client tree "ANALOG CLOCK"
client value "ANALOG CLOCK" "Hour: Width" 17 alt+w Up
close_dialog "ANALOG CLOCK"
# The Analog clock and Font dialogs are the clock's: the Style dialog is activated again.
xdotool windowactivate --sync "$style" key alt+i
wait_for_window DATE >/dev/null || fail "Alt+I opened no DATE dialog"
client tree DATE
close_dialog DATE
xdotool windowactivate --sync "$style" key alt+f
wait_for_window FONT >/dev/null || fail "Alt+F opened no FONT dialog"
client tree FONT
client focus FONT Bold alt+b
close_dialog FONT
xdotool windowactivate --sync "$style"
close_dialog STYLE

open_from_menu c COLOR >/dev/null || fail "the menu's Color command opened no COLOR dialog"
client tree COLOR
client focus COLOR "Min Hand" Tab
client value COLOR Red 1 alt+r Right
client text COLOR "Red value" 1
client value COLOR "Red value" 2 Right
close_dialog COLOR

open_from_menu "t Return" TIMER >/dev/null || fail "the menu's Timer command opened no TIMER dialog"
client tree TIMER
xdotool key alt+s
client named TIMER "Timer 0: running"
xdotool key alt+p
client named TIMER "Timer 0: stopped"
close_dialog TIMER

open_from_menu a ALARM >/dev/null || fail "the menu's Alarm command opened no ALARM dialog"
client tree ALARM
close_dialog ALARM

open_from_menu s SIGNAL >/dev/null || fail "the menu's Signal command opened no SIGNAL dialog"
client tree SIGNAL
close_dialog SIGNAL
stop_clock
