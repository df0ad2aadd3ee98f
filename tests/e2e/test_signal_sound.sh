# The noon signal is heard whole: 12 strokes of Kaan.wav, 2 s apart, while
# the window flashes (the GUI thread sleeps half of every second). The sink's
# monitor is recorded through the signal and compared with one stroke that
# paplay plays on the same sink in the same run.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"

start_sound_server
kaan="$ZENTIL_TEST_BUILD_TREE/sounds/Kaan.wav"
[[ -f "$kaan" ]] || fail "no Kaan.wav in the build tree ($kaan)"

record_sink "$E2E_TMP/one.raw"
sleep 0.5
paplay "$kaan" || fail "paplay could not play Kaan.wav"
sleep 0.5
stop_recording
read -r one one_bursts <<<"$(heard "$E2E_TMP/one.raw")"
((one >= 5 && one_bursts == 1)) || fail "one stroke from paplay: $one loud windows in $one_bursts bursts"
pass "one stroke from paplay: $one loud 100 ms windows"

e2e_start_display
write_ini <<'INI'
[Signal]
fSignal00=1
fSignal00Repeat=1
nSignal00Interval=1
INI
start_clock_at "2027-06-01 11:59:57"   # strokes in seconds 0, 2, ..., 22 of 12:00
wait_for_window Zentil >/dev/null || fail "the clock window did not appear"
record_sink "$E2E_TMP/noon.raw"
# 12:00:22 is 25 s after the start; the last stroke has faded by 12:00:25.
sleep 27
stop_recording
read -r noon bursts <<<"$(heard "$E2E_TMP/noon.raw")"
echo "noon: $noon loud windows in $bursts bursts; 12 whole strokes give $((12 * one))"
# A stroke cut short falls apart into more bursts; two may merge only when
# one came late, which is not what this test is about.
((bursts == 12 || bursts == 11)) || fail "$bursts bursts of sound instead of 12 strokes"
((noon * 10 >= 12 * one * 9)) || fail "only $noon loud windows of $((12 * one)): strokes were cut short"
((noon <= 12 * (one + 1))) || fail "$noon loud windows: more than 12 strokes"
pass "12 whole strokes heard ($noon loud windows)"

grep -q "$ZENTIL_TEST_BUILD_TREE/zentil_audio.so" "/proc/$CLOCK_PID/maps" ||
    fail "the audio module was not taken from the build tree the test named"
stop_clock "after the signal"
