# Shared by the end-to-end tests: a display of their own (Xvfb and a window
# manager, openbox unless E2E_WM says otherwise, on a free display number), the clock started and watched, the settings file
# read back. Everything started here is stopped by PID when the test exits.
#
#   source "$(dirname "$0")/lib.sh"    # then: e2e_start_display; e2e_start_clock; ...
#
# The test runs under tests/support/isolated.sh, so HOME and the XDG folders
# are its own. $ZENTIL is the program (the test script's first argument).

set -uo pipefail

ZENTIL=$(realpath "${1:?usage: test.sh path/to/zentil}")
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zentil-e2e.XXXXXX")
E2E_PIDS=()
E2E_SCREEN=${E2E_SCREEN:-1024x768x24}
INI="${XDG_CONFIG_HOME:-$HOME/.config}/zentil/Zentil.ini"

# own_child PID: PID is a process this test's shell started and has not
# reaped. One that ended earlier in the test (a clock already stopped) leaves
# its number free, and on a busy machine the numbers come round within
# minutes (pid_max is 32768): by then it may be another test's clock.
own_child() {
    local stat ppid
    { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
    stat=${stat##*) }
    read -r _ ppid _ <<<"$stat"
    [[ "$ppid" == "$$" ]]
}

e2e_cleanup() {
    local pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        own_child "$pid" || continue
        kill "$pid" 2>/dev/null || continue
        # Some window managers hang in their SIGTERM handler (fluxbox): 5 s, then SIGKILL.
        wait_until 5 is_gone "$pid" || kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -f "$E2E_TMP/clock.err" ]]; then
        echo "--- clock's standard error:" >&2
        cat "$E2E_TMP/clock.err" >&2
    fi
    exit 1
}

pass() { echo "ok: $*"; }

# Runs "$@" every 0.1 s until it succeeds; false after SECONDS (decimals
# allowed).
wait_until() {
    local seconds=$1; shift
    local tries
    tries=$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 10 }')
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The window manager of e2e_start_display: openbox, unless E2E_WM names
# another. The window-manager matrix (tests/e2e/wm_*.sh) runs under openbox,
# mutter and icewm always, and under the rest of E2E_WINDOW_MANAGERS when
# ZENTIL_E2E_ALL_WMS=1 is set for the run (they are not among the test
# packages; a test for one of them is skipped otherwise).
E2E_WM=${E2E_WM:-openbox}
E2E_WINDOW_MANAGERS=(openbox mutter icewm xfwm4 fluxbox kwin_x11)
E2E_USUAL_WINDOW_MANAGERS=(openbox mutter icewm)
E2E_SKIP=77  # the exit code by which ctest counts a test as skipped

# Starts Xvfb on a display number it picks itself and the window manager
# (E2E_WM) on it, and waits until the window manager is in charge. Exports
# DISPLAY; XVFB_PID is the X server.
e2e_start_display() {
    if [[ " ${E2E_USUAL_WINDOW_MANAGERS[*]} " != *" $E2E_WM "* && "${ZENTIL_E2E_ALL_WMS:-0}" != 1 ]]; then
        echo "skipped: $E2E_WM runs with ZENTIL_E2E_ALL_WMS=1 only"
        exit "$E2E_SKIP"
    fi
    e2e_start_x_server Xvfb -screen 0 "$E2E_SCREEN"
    XVFB_PID=$X_SERVER_PID
    e2e_start_wm "$E2E_WM"
}

# e2e_start_wm NAME: starts that window manager on DISPLAY and waits until it
# is in charge.
e2e_start_wm() {
    case $1 in
    openbox) e2e_start_openbox; return ;;
    mutter) e2e_start_wm_process mutter --x11 --replace ;;
    icewm) e2e_start_wm_process icewm ;;
    xfwm4)  # reads its settings over a session bus, which the tests otherwise go without
        e2e_start_session_bus
        DBUS_SESSION_BUS_ADDRESS=$E2E_BUS e2e_start_wm_process xfwm4 --replace --compositor=off ;;
    fluxbox) e2e_start_wm_process fluxbox ;;
    kwin_x11) e2e_start_wm_process kwin_x11 --replace ;;
    *) fail "no such window manager: $1" ;;
    esac
}

e2e_start_wm_process() {
    command -v "$1" >/dev/null || fail "$1 is not installed"
    "$@" >"$E2E_TMP/$1.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 30 wm_check_set || fail "$1 did not take over $DISPLAY: $(tail -n 5 "$E2E_TMP/$1.log")"
    # These say nothing when they have finished starting; the check window
    # comes early in their start, a window mapped at once may go unmanaged.
    sleep 1
}

# A bus daemon that the program or a client starts inherits its environment:
# this mark tells it from the daemons of other tests running at the same
# time. marked_bus_daemons counts those of this test.
export ZENTIL_E2E_MARK=$E2E_TMP
marked_bus_daemons() {
    local pid count=0
    for pid in $(pgrep -u "$(id -u)" dbus-daemon); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "ZENTIL_E2E_MARK=$E2E_TMP" && ((count++))
    done
    echo "$count"
}

# A session bus of the test's own; E2E_BUS is its address.
e2e_start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_TMP/bus" 2>"$E2E_TMP/bus.err" &
    E2E_PIDS+=($!)
    wait_until 10 test -s "$E2E_TMP/bus" || fail "no session bus: $(cat "$E2E_TMP/bus.err")"
    E2E_BUS=$(head -n1 "$E2E_TMP/bus")
}

wm_check_set() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# e2e_start_x_server SERVER OPTIONS...: starts an X server (Xvfb, or one
# nested in the display in DISPLAY) on a display number it picks itself
# (-displayfd) and exports DISPLAY as that display, for X11 only.
# X_SERVER_PID is the server.
e2e_start_x_server() {
    local server=$1 fifo="$E2E_TMP/displayfd"
    rm -f "$fifo"  # from a server started before
    mkfifo "$fifo"
    "$@" -displayfd 3 -nolisten tcp -noreset 3>"$fifo" 2>"$E2E_TMP/$server.err" &
    X_SERVER_PID=$!
    E2E_PIDS+=("$X_SERVER_PID")
    local number
    read -r -t 20 number <"$fifo" || fail "$server did not start: $(cat "$E2E_TMP/$server.err")"
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Starts openbox on DISPLAY and waits until it is in charge.
e2e_start_openbox() {
    rm -f "$E2E_TMP/wm-ready"  # from a display started before
    # openbox runs the --startup command once it has finished starting and is
    # about to handle requests; a window mapped before that may be dropped
    # (its map request never answered), however early the WM check is set.
    openbox --sm-disable --startup "touch $E2E_TMP/wm-ready" >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 20 wm_ready || fail "openbox did not take over $DISPLAY"
}

wm_ready() { [[ -e "$E2E_TMP/wm-ready" ]] && wm_check_set; }

# Starts the clock with the given arguments; CLOCK_PID is its PID. Standard
# output and error go to $E2E_TMP/clock.out and clock.err.
e2e_start_clock() {
    "$ZENTIL" "$@" >"$E2E_TMP/clock.out" 2>"$E2E_TMP/clock.err" &
    CLOCK_PID=$!
    E2E_PIDS+=("$CLOCK_PID")
}

# The first visible window of process PID whose title is NAME; empty if none.
window_of() {
    xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n1
}

# Waits for a visible window titled NAME of process PID (default: the clock)
# and prints its id.
wait_for_window() {
    local name=$1 pid=${2:-$CLOCK_PID} id=""
    for ((tries = 0; tries < 200; tries++)); do
        id=$(window_of "$pid" "$name")
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Moves the pointer to X Y with the button held and waits until the window
# WINDOW has the geometry "X Y W H" in EXPECTED. The window manager takes the
# pointer over only some time after the press and may miss motion before
# that, so the pointer is nudged (X+1, then X) until the window follows.
drag_to() {
    local px=$1 py=$2 window=$3 expected=$4 patience=${5:-20}
    xdotool mousemove "$px" "$py"
    for ((tries = 0; tries < patience; tries++)); do
        wait_until 0.3 eval '[[ "$(window_geometry "$window")" == "$expected" ]]' && return 0
        xdotool mousemove $((px + 1)) "$py" sleep 0.05 mousemove "$px" "$py"
    done
    return 1
}

# Presses the left button at X0 Y0 and moves to X1 Y1 until WINDOW has the
# geometry EXPECTED (see drag_to); the button stays down. When the window
# manager did not take the gesture (under heavy load it sometimes refuses
# the pointer grab), the button is released and the gesture tried again, as a
# user would; three tries at most.
press_and_drag_to() {
    local x0=$1 y0=$2 x1=$3 y1=$4 window=$5 expected=$6 try start
    start=$(window_geometry "$window")
    for ((try = 0; try < 3; try++)); do
        xdotool mousemove "$x0" "$y0" sleep 0.2 mousedown 1 sleep 0.3
        drag_to "$x1" "$y1" "$window" "$expected" 6 && return 0
        xdotool mouseup 1
        sleep 0.5
        # Only a gesture that did nothing at all is tried again.
        [[ "$(window_geometry "$window")" == "$start" ]] || return 1
    done
    return 1
}

# open_from_menu KEYS [TITLE]: opens the clock's menu by keyboard (Shift+F10
# on the clock window), types KEYS (xdotool key names) into it, and waits
# for the window TITLE that the command opens; prints its id.
open_from_menu() {
    local keys=$1 title=${2:-} clock before
    clock=$(window_of "$CLOCK_PID" Zentil)
    xdotool windowactivate --sync "$clock" 2>/dev/null || xdotool windowfocus --sync "$clock"
    before=$(windows_of "$CLOCK_PID" | wc -l)
    xdotool key shift+F10
    wait_until 5 eval '(( $(windows_of "$CLOCK_PID" | wc -l) > before ))' || return 1
    # shellcheck disable=SC2086 # KEYS is a list of key names
    xdotool key $keys
    [[ -z "$title" ]] && return 0
    local id
    id=$(wait_for_window "$title") || return 1
    # Keys typed next must reach it: a window is mapped a moment before it has the focus.
    wait_until 5 is_active "$id" || return 1
    echo "$id"
}

# settled COMMAND...: what COMMAND prints once two readings 0.3 s apart agree
# (the last reading after 6 s), e.g. a picture whose first paint may still be
# on its way.
settled() {
    local last="" now
    for _ in $(seq 20); do
        now=$("$@")
        [[ "$now" == "$last" ]] && { echo "$now"; return; }
        last=$now
        sleep 0.3
    done
    echo "$now"
}

# True while WINDOW is the active window (it has the keyboard focus).
is_active() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }

# The visible windows of process PID, one id a line.
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null; }

# Prints "X Y WIDTH HEIGHT" of a window in screen pixels.
window_geometry() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Waits for process PID, a child of this shell, to end (up to SECONDS,
# default 10) and sets EXIT_CODE to its exit code, or to "timeout". Not in a
# $(...): only this shell can collect its child's exit code. Then waits until
# the window manager has let go of its windows (see wm_let_go), up to 30 s:
# on a machine loaded by the parallel tests openbox once took more than 10.
wait_for_exit() {
    local pid=$1 seconds=${2:-10}
    EXIT_CODE=timeout
    if wait_until "$seconds" is_gone "$pid"; then
        wait "$pid" 2>/dev/null
        EXIT_CODE=$?
        wait_until 30 wm_let_go || fail "the window manager still manages the windows of an ended process"
    fi
}

# True once the window manager manages no window of a process that has
# ended. The X server gives a new client the window ids of one that has gone,
# so the next clock's window has the ended clock's id; a window manager still
# busy with the old window (on a loaded machine) would take the new one for
# it and keep it where the old one was.
wm_let_go() {
    local id pid
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
        pid=$(xprop -id "$id" _NET_WM_PID 2>/dev/null) || return 1  # the window is gone
        pid=${pid##* = }
        [[ "$pid" =~ ^[0-9]+$ ]] && is_gone "$pid" && return 1
    done
    return 0
}

# True once PID has ended (a zombie counts as ended).
is_gone() { [[ ! -e /proc/$1 ]] || grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }

# stop_clock [WHAT] [SIGNAL]: SIGTERM (or SIGNAL), as a desktop sends at
# log-out; the clock must end with exit code 0.
stop_clock() {
    kill -"${2:-TERM}" "$CLOCK_PID"
    wait_for_exit "$CLOCK_PID"
    [[ "$EXIT_CODE" == 0 ]] || fail "${1:+$1: }clock ended with $EXIT_CODE"
}

# The value of KEY in SECTION of the settings file; empty when absent.
ini_value() {
    awk -v section="[$1]" -v key="$2" '
        /^\[/ { inside = ($0 == section); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$INI" 2>/dev/null | tr -d '\r'
}

# True when KEY in SECTION holds VALUE; for wait_until, which needs a command
# that looks again each time.
ini_is() { [[ "$(ini_value "$1" "$2")" == "$3" ]]; }

# Writes a settings file from standard input.
write_ini() {
    mkdir -p "$(dirname "$INI")"
    cat >"$INI"
}

# True when the settings file holds every section the program saves.
ini_complete() {
    local section
    for section in Window Timer0 Timer1 Timer2 Timer3 Timer4 Alarm0 Alarm1 Alarm2 Alarm3 Alarm4 \
                   Alarm5 Alarm6 Alarm7 Alarm8 Alarm9 Signal Format Date Hand Dial Color Font; do
        grep -qx "\[$section\]" "$INI" || return 1
    done
}
