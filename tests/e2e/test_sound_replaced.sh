# A new sound cuts off the one playing, as a second Test press cuts the
# first: the full-hour signal striking every second with Kaan.wav (1.6 s)
# never has two streams on the sound server at once, and the last stroke,
# which nothing cuts, is heard to its end.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"

start_sound_server
record_sink "$E2E_TMP/one.raw"
sleep 0.5
paplay "$ZENTIL_TEST_BUILD_TREE/sounds/Kaan.wav" || fail "paplay could not play Kaan.wav"
sleep 0.5
stop_recording
one=$(loud_span "$E2E_TMP/one.raw")
e2e_start_display
write_ini <<'INI'
[Signal]
fSignal00=1
fSignal00Repeat=1
nSignal00Interval=0
INI
record_sink "$E2E_TMP/strokes.raw"
start_clock_at "2027-06-01 02:59:58"   # 3 strokes, in seconds 0, 1 and 2 of 03:00
wait_for_window Zentil >/dev/null || fail "the clock window did not appear"
most=0 seen=0
for ((i = 0; i < 100; i++)); do  # 5 s, past the last stroke's end
    count=$(streams | wc -l)
    ((count > most)) && most=$count
    ((count > 0)) && ((seen++))
    sleep 0.05
done
stop_recording
((seen > 0)) || fail "no stroke played"
((most == 1)) || fail "$most streams at once: a new sound did not replace the one playing"
pass "one stream at a time over $seen samples"
# Cut after 1 s, cut after 1 s, then one whole stroke as paplay plays it.
span=$(loud_span "$E2E_TMP/strokes.raw")
within "$(awk -v o="$one" 'BEGIN { print o + 1.9 }')" "$(awk -v o="$one" 'BEGIN { print o + 2.1 }')" "$span" ||
    fail "the strokes last $span s, not 2 s more than one stroke ($one s)"
pass "the strokes last $span s: the first two cut off by the next, the last whole"
stop_clock "after the strokes"
