# Icon mode 1 where a StatusNotifier watcher is on the session bus when the
# clock starts but its host registers three seconds later, and no XEmbed tray
# is there at all (a panel whose status tray starts slowly): the clock's item
# is registered once the host is, with the clock's menu. (Under xfce4-panel
# its XEmbed selection, taken at the same time, would make the clock look
# again anyway.)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock_window.sh"

SNI="/usr/bin/python3 $(dirname "$0")/status_notifier.py"
item_registered() { [[ -n "$($SNI items 2>/dev/null)" ]]; }

e2e_start_display
e2e_start_session_bus
export DBUS_SESSION_BUS_ADDRESS=$E2E_BUS
/usr/bin/python3 "$(dirname "$0")/status_notifier_watcher.py" 3 "$E2E_TMP/watcher-ready" 2>"$E2E_TMP/watcher.err" &
E2E_PIDS+=($!)
wait_until 10 test -e "$E2E_TMP/watcher-ready" || fail "the watcher did not start: $(cat "$E2E_TMP/watcher.err")"

start_clock_with $'xWindowOrg=300\nyWindowOrg=200' $'nIconDisplay=1\nnWindowMove=0'
wait_until 12 item_registered || fail "the host registered after the clock, and the clock registered no item"
[[ "$($SNI menu)" != /NO_DBUSMENU ]] || fail "the item exports no menu"
[[ "$($SNI labels | head -n1)" == _Timer... ]] || fail "the exported menu is $($SNI labels | tr '\n' ' ')"
pass "a host registering after the clock, with no XEmbed tray, gets the clock's item and menu"
stop_clock
