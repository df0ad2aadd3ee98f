#!/usr/bin/env bash
# Remakes docs/screenshot.png: the real clock under Xvfb + openbox at a fixed
# time (10:08:30 UTC, frozen by faketime; the real monotonic clock keeps the
# timers running), default settings, cropped to the clock window.
#   scripts/screenshot.sh [path/to/zentil] [output.png]
# With --dialog KEYS TITLE it opens the clock's menu by keyboard (Shift+F10),
# types KEYS (xdotool key names) and takes the window TITLE instead, e.g.
#   scripts/screenshot.sh --dialog "t Return" TIMER build/zentil docs/timer-dialog.png
# A dialog opened from another one takes more steps, separated by " | ": each
# goes to the window that has the focus a moment after the step before, e.g.
#   scripts/screenshot.sh --dialog "t t Return | alt+f" FONT build/zentil docs/font-dialog.png
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
keys="" title=Zentil
if [[ "${1:-}" == --dialog ]]; then
    keys=$2 title=$3
    shift 3
fi
program=${1:-$root/build/zentil}
output=${2:-$root/docs/screenshot.png}
for tool in Xvfb openbox faketime import xdotool convert xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "screenshot: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "screenshot: no program at $program (build it first)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screenshot: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
# openbox runs its --startup command once it handles requests; a window
# mapped before that may never be shown.
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done
[ -e "$work/wm-ready" ] || { echo "screenshot: openbox did not start" >&2; exit 1; }

# A settings folder of its own: default settings in a window three times the
# default size (same shape), nothing of the user's touched.
mkdir -p "$work/home" "$work/config/zentil" "$work/runtime"
chmod 700 "$work/runtime"
printf '[Window]\r\nxWindowOrg=40\r\nyWindowOrg=40\r\nxWindowSize=255\r\nyWindowSize=360\r\n' \
    >"$work/config/zentil/Zentil.ini"
HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb TZ=UTC \
    FAKETIME_DONT_FAKE_MONOTONIC=1 \
    faketime -f '2026-12-20 10:08:30' "$program" >"$work/zentil.log" 2>&1 &
pids+=($!)

# Prints the id of the visible window titled $1 once there is one (10 s at most).
find_window() {
    local id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

window=$(find_window Zentil) || { echo "screenshot: the clock window did not appear" >&2; cat "$work/zentil.log" >&2; exit 1; }
sleep 1.5  # let it paint and tick

if [[ -n "$keys" ]]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key shift+F10 sleep 0.5
    IFS='|' read -r -a steps <<<"$keys"
    for step in "${steps[@]}"; do
        # shellcheck disable=SC2086 # a step is a list of key names
        xdotool key $step
        sleep 1  # the next window opens and takes the focus
    done
    window=$(find_window "$title") || { echo "screenshot: no window \"$title\" after $keys" >&2; exit 1; }
    sleep 1  # let it paint
fi

# The window with the frame the window manager put round it (none round the clock).
read -r X Y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { print x, $NF }')
read -r WIDTH HEIGHT < <(xwininfo -id "$window" | awk '/Width:/ { w = $NF } /Height:/ { print w, $NF }')
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -dc '0-9 ' | awk '{ print $1 + 0, $2 + 0, $3 + 0, $4 + 0 }')
X=$((X - left)) Y=$((Y - top)) WIDTH=$((WIDTH + left + right)) HEIGHT=$((HEIGHT + top + bottom))
import -window root "$work/root.png"
mkdir -p "$(dirname "$output")"
convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "screenshot: $output (${WIDTH}x${HEIGHT})"
