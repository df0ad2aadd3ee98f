# Under sway, a tiling compositor, through its Xwayland: the clock floats by
# itself at its stored size instead of taking a tile; tiled by the person, it
# fills the tile while the file keeps its own size, which it takes back when
# floated again; and the compositor's first pointer, which Xwayland announces
# after the clock has started (a session whose viewer joins later), does not
# end the clock.
source "$(dirname "$0")/lib.sh"

command -v sway >/dev/null || { echo "skipped: sway is not installed"; exit 77; }
unset DISPLAY QT_QPA_PLATFORM
cat >"$E2E_TMP/sway.conf" <<CONF
xwayland force
output HEADLESS-1 resolution 1024x768
exec env >$E2E_TMP/sway.env.new && mv $E2E_TMP/sway.env.new $E2E_TMP/sway.env
CONF
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$E2E_TMP/sway.conf" \
    >"$E2E_TMP/sway.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 20 eval '[[ -s "$E2E_TMP/sway.env" ]] || grep -q "refusing to start" "$E2E_TMP/sway.log"'
if grep -q "refusing to start" "$E2E_TMP/sway.log"; then
    echo "skipped: this sway does not run as root: $(grep 'refusing' "$E2E_TMP/sway.log")"
    exit 77
fi
[[ -s "$E2E_TMP/sway.env" ]] || fail "sway did not start: $(tail -n5 "$E2E_TMP/sway.log")"
for name in WAYLAND_DISPLAY DISPLAY SWAYSOCK; do
    export "$(grep "^$name=" "$E2E_TMP/sway.env")"
done
wait_until 20 xprop -root >/dev/null 2>&1 || fail "no Xwayland on $DISPLAY"

write_ini <<'INI'
[Window]
xWindowOrg=200
yWindowOrg=150
xWindowSize=85
yWindowSize=127
[Format]
nWindowMove=0
nIconDisplay=2
INI
e2e_start_clock  # with DISPLAY and WAYLAND_DISPLAY set it picks Qt's xcb platform itself
wait_for_window Zentil >/dev/null || fail "no clock window on sway's Xwayland"

# "floating W H" or "tiled W H": the clock's container as sway has it.
clock_node() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, floating):
    if node.get("name") == "Zentil":
        r = node["window_rect"]
        print("floating" if floating else "tiled", r["width"], r["height"])
    for child in node.get("nodes", []): walk(child, floating)
    for child in node.get("floating_nodes", []): walk(child, True)
walk(json.load(sys.stdin), False)'
}
node_is() { [[ "$(clock_node)" == "$1" ]]; }
stored_size() { echo "$(ini_value Window xWindowSize) $(ini_value Window yWindowSize)"; }

wait_until 10 node_is "floating 85 127" || fail "the clock is $(clock_node), not floating at 85 x 127"
sleep 1  # the compositor's notices reach the clock
[[ "$(stored_size)" == "85 127" ]] || fail "floating, the file holds the size $(stored_size)"
pass "the clock floats by itself at its stored size 85 x 127, and the file keeps it"

swaymsg '[title="^Zentil$"] floating disable' >/dev/null || fail "swaymsg could not tile the clock"
wait_until 10 eval '[[ "$(clock_node)" == tiled* ]]' || fail "the clock did not take a tile: $(clock_node)"
sleep 1
[[ "$(stored_size)" == "85 127" ]] || fail "tiled as $(clock_node), the file holds the size $(stored_size)"
pass "tiled as $(clock_node), the file keeps the size 85 127"
swaymsg '[title="^Zentil$"] floating enable' >/dev/null || fail "swaymsg could not float the clock"
wait_until 10 node_is "floating 85 127" || fail "floated again, the clock is $(clock_node)"
pass "floated again, the clock takes its own size back"

if command -v wlrctl >/dev/null; then
    wlrctl pointer move 10 10 || fail "wlrctl could not give the compositor a pointer"
    sleep 2
    is_gone "$CLOCK_PID" && { wait "$CLOCK_PID"; fail "the clock ended (exit code $?) at the compositor's first pointer"; }
    pass "the compositor's first pointer leaves the clock running"
else
    echo "not checked: the first pointer (wlrctl is not installed)"
fi
stop_clock "under sway"
[[ "$(stored_size)" == "85 127" ]] || fail "after the end the file holds the size $(stored_size)"
pass "after the end the file holds the size 85 127"
