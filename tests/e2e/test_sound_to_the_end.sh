# A sound played once is heard to its last sample: a tone that stays at full
# level to its end, played by the half-hour signal, lasts on the null sink as
# long as when paplay plays it (whose stream is drained before it ends).
# Under PulseAudio a 16-bit mono tone, under PipeWire an 8-bit stereo one.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"

e2e_start_display

# played_whole SERVER SOX_FORMAT...: one half-hour stroke of a 0.6 s tone.
played_whole() {
    local server=$1 tone="$E2E_TMP/tone.wav" control clock
    shift
    sox -n "$@" "$tone" synth 0.6 sine 1000 vol 0.5 || fail "sox could not make the tone"
    start_sound_server "$server"

    record_sink "$E2E_TMP/paplay.raw"
    sleep 0.5
    paplay "$tone" || fail "paplay could not play the tone"
    sleep 0.5
    stop_recording
    control=$(loud_span "$E2E_TMP/paplay.raw")
    within 0.55 0.62 "$control" || fail "$server: paplay's tone lasts $control s"

    write_ini <<INI
[Signal]
fSignal00=0
fSignal30=1
szSignal30File=$tone
INI
    record_sink "$E2E_TMP/clock.raw"
    start_clock_at "2027-06-01 07:29:58"
    wait_for_window Zentil >/dev/null || fail "the clock window did not appear"
    sleep 4  # the stroke at 07:30:00 has ended by 07:30:01
    stop_recording
    clock=$(loud_span "$E2E_TMP/clock.raw")
    # A 10 ms window is all that a drained stream may lose against paplay's.
    within "$(awk -v c="$control" 'BEGIN { print c - 0.01 }')" 0.62 "$clock" ||
        fail "$server: the clock's tone lasts $clock s, paplay's $control s"
    pass "$server: the clock's tone lasts $clock s, paplay's $control s"
    stop_clock "after the tone"
    stop_sound_server
}

played_whole pulseaudio -r 16000 -b 16 -c 1
played_whole pipewire -r 44100 -b 8 -c 2 -e unsigned-integer
