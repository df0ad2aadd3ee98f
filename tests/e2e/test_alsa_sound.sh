# No sound server at all: the clock plays through the ALSA default device,
# here the null device behind ALSA's file plugin, which keeps every sample
# the clock wrote. A stroke of the half-hour signal is written whole, to its
# last sample; an alarm loops while its box is open and stops with it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"

kaan="$ZENTIL_TEST_BUILD_TREE/sounds/Kaan.wav"
written="$E2E_TMP/alsa.raw"
cat >"$HOME/.asoundrc" <<ALSA
pcm.!default {
    type file
    slave.pcm "null"
    file "$written"
    format "raw"
}
ALSA
pactl info >/dev/null 2>&1 && fail "a sound server answers: this test needs none"

size() { stat -c %s "$written" 2>/dev/null || echo 0; }
# The file stays the same size for half a second.
still() {
    local before
    before=$(size)
    sleep 0.5
    [[ "$(size)" == "$before" ]]
}

e2e_start_display
write_ini <<'INI'
[Alarm0]
fAlarm=1
szAlarmFile=Pi.wav
nAlarmHour=7
nAlarmMin=31
fAlarmSu=1
fAlarmMo=1
fAlarmTu=1
fAlarmWe=1
fAlarmTh=1
fAlarmFr=1
fAlarmSa=1
[Signal]
fSignal00=0
fSignal30=1
szSignal30File=Kaan.wav
INI
shift_clock $(($(date -u -d "2027-03-15 07:29:58" +%s) - $(date +%s)))
start_shifted_clock

# Kaan.wav is 16-bit mono at 16 kHz behind a 44-byte header: the device gets
# its samples as they are.
wait_until 5 eval '(($(size) > 0))' || fail "nothing reached the ALSA device"
wait_until 5 still || fail "the stroke did not end"
expected=$(($(stat -c %s "$kaan") - 44))
(($(size) == expected)) || fail "the stroke wrote $(size) bytes of $expected"
cmp -s -i 44:0 "$kaan" "$written" || fail "the stroke's samples are not Kaan.wav's"
pass "one stroke through ALSA, all $expected bytes"
grep -q "$ZENTIL_TEST_BUILD_TREE/zentil_alsa.so" "/proc/$CLOCK_PID/maps" ||
    fail "the ALSA module was not taken from the build tree"

: >"$written"
shift_clock $(($(date -u -d "2027-03-15 07:30:58" +%s) - $(date +%s)))
box=$(wait_for_window 'Zentil - Alarm\(0\)  07:31') || fail "no alarm box"
sleep 1
(($(size) > 2 * 8000)) || fail "the alarm wrote only $(size) bytes in a second"
still && fail "the alarm sound does not go on while its box is open"
pass "the alarm loops through ALSA ($(size) bytes so far)"
xdotool windowactivate --sync "$box" key Return 2>/dev/null
wait_until 3 still || fail "the alarm sound outlived its box"
pass "the alarm stops with its box"
stop_clock "after ALSA"
