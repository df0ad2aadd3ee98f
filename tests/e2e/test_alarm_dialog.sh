# The Alarm and Signal dialogs driven by keyboard alone, as a person would.
# An hour of 25 is refused in a box owned by the dialog, which stays open;
# corrected to the coming minute, switched on and ticked for that day, the
# alarm rings on time with its sound through a real sound server and is in
# the file after Exit. The half-hour signal switched on in the Signal dialog
# strikes at hh:30.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"

start_sound_server
e2e_start_display
write_ini <<'INI'
[Alarm0]
fAlarm=0
nAlarmHour=0
nAlarmMin=0
fAlarmSu=0
fAlarmMo=0
fAlarmTu=0
fAlarmWe=0
fAlarmTh=0
fAlarmFr=0
fAlarmSa=0
szAlarmFile=Pi.wav
szAlarmMessage=Stand up
[Signal]
fSignal00=0
fSignal30=0
szSignal30File=Kaan.wav
INI
start_shifted_clock
# The clock's wall time in seconds: real time plus the offset.
clock_now() { echo $(($(date +%s) + $(tr -d '+' <"$E2E_TMP/offset"))); }

dialog=$(open_from_menu a ALARM) || fail "the menu's Alarm command opened no ALARM dialog"
pass "Shift+F10, A opens the ALARM dialog"
xdotool key alt+h
xdotool type 25
xdotool key Return  # OK is the default button
refusal_box() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$CLOCK_PID" --name '^Zentil$' 2>/dev/null); do
        xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -qi "$(printf '0x%x' "$dialog")" && { echo "$id"; return 0; }
    done
    return 1
}
wait_until 5 refusal_box >/dev/null || fail "no box \"Zentil\" owned by the dialog after hour 25 and OK"
box=$(refusal_box)
pass "hour 25 and OK: the box \"Zentil\" opens, owned by the dialog"
xdotool windowactivate --sync "$box" key Return 2>/dev/null
wait_until 5 eval '! refusal_box >/dev/null' || fail "the refusal box did not close"
[[ -n "$(window_of "$CLOCK_PID" ALARM)" ]] || fail "the dialog closed after the refusal"
pass "after the refusal the dialog stays open"

# The alarm is set to the minute after next on the coming Wednesday (so the
# weekday is reached with the arrows); the clock is set forward to 3 s before
# it once the dialog is closed.
due=$(( ($(clock_now) / 60 + 2) * 60 ))
while [[ "$(date -u -d "@$due" +%w)" != 3 ]]; do due=$((due + 86400)); done
hh=$(date -u -d "@$due" +%H) mm=$(date -u -d "@$due" +%M) weekday=$(date -u -d "@$due" +%w)
xdotool windowactivate --sync "$dialog" 2>/dev/null
xdotool key alt+h
xdotool type "$((10#$hh))"
xdotool key alt+m
xdotool type "$((10#$mm))"
xdotool key alt+s Up  # the Switch group's checked button (OFF), then ON
xdotool key alt+w     # the Week group: Sunday's box
for ((d = 0; d < weekday; d++)); do xdotool key Right; done
xdotool key space alt+o
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" ALARM)" ]]' || fail "Alt+O did not close the dialog"
shift_clock $((due - 3 - $(date +%s)))
started=$(now)
silent || fail "a stream plays before the alarm: $(streams)"
box=$(wait_for_window "Zentil - Alarm\\(0\\)  $hh:$mm") || fail "no alarm box for $hh:$mm"
delay=$(awk -v a="$started" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }')
within 1.5 5 "$delay" || fail "the box came $delay s after the shift, due 3 s later"
pass "the box \"Zentil - Alarm(0)  $hh:$mm\" opens on time ($delay s after the clock was set 3 s before it)"
wait_until 3 playing || fail "no playback stream while the alarm box is open"
peak=$(heard_peak 2)
within 0.05 1 "${peak:-0}" || fail "the alarm's stream is silent (peak ${peak:-none})"
pass "the alarm's sound plays through the sound server (peak $peak)"
xdotool windowactivate --sync "$box" key Return 2>/dev/null
wait_until 5 silent || fail "the stream outlived the alarm box: $(streams)"

# The half-hour signal: switched on by Alt+3 and Up, then the clock set to
# 3 s before the next hh:30.
dialog=$(open_from_menu s SIGNAL) || fail "the menu's Signal command opened no SIGNAL dialog"
xdotool key alt+3 Up alt+o
wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" SIGNAL)" ]]' || fail "Alt+O did not close the SIGNAL dialog"
half=$(( ($(clock_now) - 1800) / 3600 * 3600 + 1800 ))
(( half > $(clock_now) )) || half=$((half + 3600))
shift_clock $((half - 3 - $(date +%s)))
started=$(now)
wait_until 8 playing || fail "no stroke at $(date -u -d "@$half" +%H:%M)"
delay=$(awk -v a="$started" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }')
within 1.5 5 "$delay" || fail "the stroke came $delay s after the shift, due 3 s later"
pass "the half-hour signal strikes at $(date -u -d "@$half" +%H:%M) ($delay s after the clock was set 3 s before it)"

open_from_menu x || fail "no menu for Exit"
wait_for_exit "$CLOCK_PID"
[[ "$EXIT_CODE" == 0 ]] || fail "Exit: exit code $EXIT_CODE"
days=(fAlarmSu fAlarmMo fAlarmTu fAlarmWe fAlarmTh fAlarmFr fAlarmSa)
for ((d = 0; d < 7; d++)); do
    want=0
    ((d == weekday)) && want=1
    ini_is Alarm0 "${days[d]}" "$want" || fail "${days[d]}=$(ini_value Alarm0 "${days[d]}"), not $want"
done
ini_is Alarm0 fAlarm 1 || fail "fAlarm=$(ini_value Alarm0 fAlarm), not 1"
ini_is Alarm0 nAlarmHour "$((10#$hh))" || fail "nAlarmHour=$(ini_value Alarm0 nAlarmHour), not $hh"
ini_is Alarm0 nAlarmMin "$((10#$mm))" || fail "nAlarmMin=$(ini_value Alarm0 nAlarmMin), not $mm"
ini_is Signal fSignal30 1 || fail "fSignal30=$(ini_value Signal fSignal30), not 1"
pass "after Exit the file holds alarm 0 on at $hh:$mm on weekday $weekday only, and the half-hour signal on"
