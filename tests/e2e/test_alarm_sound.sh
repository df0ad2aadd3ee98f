# While an alarm box is open its sound plays: a playback stream exists on a
# headless sound server and carries samples; after OK the stream is gone.
# The clock runs in 2040, past the end of 32-bit seconds.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"

start_sound_server

e2e_start_display
write_alarm_ini 7 30 'Wake up'
start_clock_at "2040-02-29 07:29:57"   # past 2038: seconds are 64-bit
wait_for_window Zentil >/dev/null || fail "the clock window did not appear"
silent || fail "a stream plays before the alarm: $(streams)"
# A clock that has not sounded yet maps nothing of the sound layer's libraries.
grep -E 'zentil_audio|zentil_alsa|libpulse|libasound' "/proc/$CLOCK_PID/maps" &&
    fail "sound libraries are mapped before the first sound"
pass "nothing of the sound libraries is mapped before the first sound"

box=$(wait_for_window 'Zentil - Alarm\(0\)  07:30') || fail "no alarm box"
wait_until 3 playing || fail "no playback stream while the box is open"
pass "stream while the box is open: $(streams | head -n1)"

# Two seconds from the sink's monitor: the stream carries sound, not silence.
peak=$(heard_peak 2)
within 0.05 1 "${peak:-0}" || fail "the stream is silent (peak ${peak:-none})"
pass "the stream carries sound (peak $peak)"
# ALSA is for a machine without a server: here neither its module nor its library is mapped.
grep -E 'zentil_alsa|libasound' "/proc/$CLOCK_PID/maps" && fail "ALSA is mapped although the sound server answers"
pass "nothing of ALSA is mapped"

xdotool windowactivate --sync "$box" key Return 2>/dev/null
wait_until 5 silent || fail "the stream outlived the box: $(streams)"
pass "after OK no stream is left"

# The audio module stays loaded once a sound has played; ending must still be quick and clean.
stop_clock "after a sound"
pass "a SIGTERM after the sound ends the clock with 0"
