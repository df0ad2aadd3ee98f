# Icon mode 1 under a StatusNotifierItem host (xfce4-panel's status tray, on
# a session bus of the test's own): the clock's item is registered whether
# the panel came first or three seconds after the clock (at log-in the
# clock's autostart races the panel), and it exports the clock's context
# menu, which the host shows on a right click: its entries are the menu's,
# and choosing one sends the clock the same command as its own menu.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"

SNI="/usr/bin/python3 $(dirname "$0")/status_notifier.py"
command -v xfce4-panel >/dev/null || fail "xfce4-panel is not installed"

# A session bus for the panel and the clock; the services it starts (the
# panel's settings daemon) end with it.
start_session_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$E2E_TMP/bus" &
    E2E_PIDS+=($!)
    wait_until 10 eval '[[ -s "$E2E_TMP/bus" ]]' || fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_TMP/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# One panel at the bottom holding the status tray alone.
write_panel_config() {
    local dir="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
    mkdir -p "$dir"
    cat >"$dir/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=512;y=750"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="26"/>
      <property name="plugin-ids" type="array"><value type="int" value="1"/></property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
}

host_registered() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:IsStatusNotifierHostRegistered 2>/dev/null | grep -q "boolean true"
}

start_panel() {
    NO_AT_BRIDGE=1 xfce4-panel >"$E2E_TMP/panel.log" 2>&1 &
    PANEL_PID=$!
    E2E_PIDS+=("$PANEL_PID")
    wait_until 20 host_registered || fail "the panel's status tray registered no host: $(cat "$E2E_TMP/panel.log")"
}

stop_panel() {
    kill "$PANEL_PID" && wait "$PANEL_PID" 2>/dev/null
    wait_until 10 eval '! host_registered' || fail "the panel's host stayed"
}

item_registered() { [[ -n "$($SNI items 2>/dev/null)" ]]; }

# The clock's menu as the host reads it: each entry's label with "_" before
# the mnemonic, as DBusMenu writes it.
expected_labels() {
    printf '%s\n' _Timer... _Alarm... _Signal... - S_tyle... _Color... - A_bout... E_xit
}

expect_exported_menu() {
    local order=$1 menu
    menu=$($SNI menu) || fail "$order: no item"
    [[ "$menu" != /NO_DBUSMENU ]] || fail "$order: the item exports no menu"
    [[ "$($SNI labels)" == "$(expected_labels)" ]] || fail "$order: the exported menu is $($SNI labels | tr '\n' ' ')"
}

close_timer() {
    xdotool windowactivate --sync "$1" key Escape
    wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" TIMER)" ]]' || fail "Esc did not close the Timer dialog"
}

e2e_start_display
start_session_bus
write_panel_config

# The panel first.
start_panel
start_clock_with $'xWindowOrg=300\nyWindowOrg=200' $'nIconDisplay=1\nnWindowMove=0'
wait_until 10 item_registered || fail "panel first: the clock registered no item"
expect_exported_menu "panel first"
expect_states yes yes "icon mode 1 under a StatusNotifierItem host"
pass "panel first: the item is registered and exports the clock's menu"

# The tooltip, as the host reads it: "Zentil", then the running timers and the
# next alarm, set when they change (the command line starts and stops them).
tooltip() { $SNI tooltip | tr '\n' '|'; }
[[ "$(tooltip)" == "Zentil||" ]] || fail "the idle tooltip is '$(tooltip)'"
"$ZENTIL" --start-timer 1 --minutes 3 || fail "--start-timer 1 --minutes 3"
"$ZENTIL" --alarm 0 on || fail "--alarm 0 on"
wait_until 5 eval '[[ "$(tooltip)" =~ Timer\ 1:\ 3\ min\ left,\ rings\ at\ [0-9:]{8}.*Next\ alarm:\ 00:00\ on\ [A-Z][a-z][a-z]\ \(alarm\ 0\) ]]' ||
    fail "the tooltip after a start and an alarm switched on: '$(tooltip)'"
"$ZENTIL" --stop-timer 1
"$ZENTIL" --alarm 0 off
wait_until 5 eval '[[ "$(tooltip)" == "Zentil||" ]]' || fail "the tooltip after the stop: '$(tooltip)'"
pass "the item's tooltip tells the running timer and the next alarm, and is \"Zentil\" again when they are gone"

# A right click on the icon in the panel: the host shows the exported menu,
# whose first entry, chosen by keyboard, opens the Timer dialog.
icon=$(xwininfo -root -tree | awk '/"wrapper-2.0": \("wrapper-2.0"/ && /\+0\+[0-9]+ *\+[0-9]+\+[0-9]+$/ { print $1; exit }')
[[ -n "$icon" ]] || fail "no status tray in the panel"
xdotool mousemove --window "$icon" 11 13 sleep 0.3 click 3 sleep 0.5 key Down Return
timer=$(wait_for_window TIMER) || fail "the right click's menu is not the clock's: no TIMER dialog from its first entry"
close_timer "$timer"
pass "a right click on the icon shows the clock's menu, drawn by the host"

$SNI click _Timer... || fail "no Timer entry to click"
timer=$(wait_for_window TIMER) || fail "the exported menu's Timer entry opened no TIMER dialog"
close_timer "$timer"
pass "the exported menu's entry opens the Timer dialog, as the window's own menu does"

$SNI click E_xit || fail "no Exit entry to click"
wait_for_exit "$CLOCK_PID"
[[ "$EXIT_CODE" == 0 ]] || fail "Exit from the exported menu ended with $EXIT_CODE"
wait_until 5 eval '! item_registered' || fail "the item stayed after Exit"
pass "Exit from the exported menu ends the clock and removes the item"

# The clock first, the panel three seconds later.
stop_panel
start_clock_with $'xWindowOrg=300\nyWindowOrg=200' $'nIconDisplay=1\nnWindowMove=0'
sleep 3
start_panel
wait_until 10 item_registered || fail "clock first: no item once the panel came"
expect_exported_menu "clock first"
pass "clock first: the item is registered when the panel comes, with the clock's menu"
stop_clock
