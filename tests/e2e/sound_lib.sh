# Helpers for the end-to-end tests of sound (source after lib.sh): a sound
# server of the test's own, in its own XDG_RUNTIME_DIR, with a null sink
# whose monitor can be recorded.

# start_sound_server [pulseaudio|pipewire]: starts PulseAudio (the default)
# or PipeWire with its PulseAudio server and session manager, and makes the
# null sink the default. SOUND_SERVER_PIDS are its processes.
start_sound_server() {
    local server=${1:-pulseaudio}
    SOUND_SERVER_PIDS=()
    # The clients' folder made first: the polls below make it too (pactl
    # does on every call), and pipewire-pulse gives up when it finds the
    # folder there between its own look and its mkdir.
    mkdir -p -m 700 "$XDG_RUNTIME_DIR/pulse"
    case $server in
    pulseaudio)
        pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit --log-target=file:"$E2E_TMP/pulse.log" \
            --load=module-native-protocol-unix --load="module-null-sink sink_name=test_null" &
        SOUND_SERVER_PIDS+=($!)
        ;;
    pipewire)
        start_session_bus  # the session manager ends without one
        local program
        for program in pipewire wireplumber pipewire-pulse; do
            DBUS_SESSION_BUS_ADDRESS=$SESSION_BUS "$program" >"$E2E_TMP/$program.log" 2>&1 &
            SOUND_SERVER_PIDS+=($!)
        done
        ;;
    *) fail "no sound server called $server" ;;
    esac
    E2E_PIDS+=("${SOUND_SERVER_PIDS[@]}")
    wait_until 10 pactl info >/dev/null 2>&1 || fail "$server did not start: $(tail -n5 "$E2E_TMP"/*.log)"
    if [[ $server == pipewire ]]; then
        pactl load-module module-null-sink sink_name=test_null >/dev/null || fail "no null sink on pipewire"
    fi
    wait_until 5 eval 'pactl list short sinks | grep -q test_null' || fail "$server has no null sink"
    # PipeWire's default sink is the session manager's to keep, and a stream
    # made before the session manager has started is never linked (its client
    # gives up after 30 s): on a busy machine wireplumber comes well after
    # pipewire-pulse answers. The server is ready once a moment of silence
    # has played through on the default sink.
    wait_until 60 pactl set-default-sink test_null 2>/dev/null || fail "$server keeps no default sink"
    sox -n -r 8000 -c 1 "$E2E_TMP/ready.wav" trim 0 0.05 || fail "sox could not make the silence"
    for _ in $(seq 10); do
        timeout 3 paplay "$E2E_TMP/ready.wav" 2>/dev/null && return
    done
    fail "$server plays no stream: $(tail -n5 "$E2E_TMP"/*.log)"
}

# Ends the processes of start_sound_server, by PID, and waits for them.
stop_sound_server() {
    local pid
    for pid in "${SOUND_SERVER_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    wait_until 5 eval '! pactl info >/dev/null 2>&1' || fail "the sound server still answers"
}

# A D-Bus session bus of the test's own, SESSION_BUS, for PipeWire alone:
# the clock keeps running without one.
start_session_bus() {
    [[ -n "${SESSION_BUS:-}" ]] && return
    dbus-daemon --session --nofork --address="unix:path=$E2E_TMP/bus" >"$E2E_TMP/dbus.log" 2>&1 &
    E2E_PIDS+=($!)
    SESSION_BUS="unix:path=$E2E_TMP/bus"
    wait_until 5 test -S "$E2E_TMP/bus" || fail "the session bus did not start"
}

# record_sink FILE: records the sink's monitor (8 kHz, 16-bit mono, raw) into
# FILE in the background until stop_recording; RECORDER_PID is the recorder.
# With parec's default latency a short sound comes out mostly missing.
record_sink() {
    parec --latency-msec=20 -d test_null.monitor --format=s16le --rate=8000 --channels=1 --raw >"$1" &
    RECORDER_PID=$!
    E2E_PIDS+=("$RECORDER_PID")
}

stop_recording() {
    kill "$RECORDER_PID" 2>/dev/null
    wait "$RECORDER_PID" 2>/dev/null
}

# heard FILE: "WINDOWS BURSTS" of a recording: how many 100 ms windows are
# loud (peak above 2 % of full scale), and how many loud runs there are
# (a run ends after 200 ms of quiet).
heard() {
    python3 - "$1" <<'PY'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
window = 800  # 100 ms at 8 kHz
loud = [max(map(abs, samples[i:i + window]), default=0) > 655 for i in range(0, len(samples), window)]
bursts, quiet = 0, 2
for w in loud:
    if w and quiet >= 2:
        bursts += 1
    quiet = 0 if w else quiet + 1
print(sum(loud), bursts)
PY
}

# Playback streams on the server: one exists while the clock plays a sound.
streams() { pactl list short sink-inputs 2>/dev/null; }
playing() { [[ -n "$(streams)" ]]; }
silent() { [[ -z "$(streams)" ]]; }

# heard_peak SECONDS: the peak amplitude (0 to 1) of what the sink plays in
# the next SECONDS.
heard_peak() {
    timeout "$1" parec -d test_null.monitor --latency-msec=50 --raw --format=s16le --channels=1 --rate=16000 \
        >"$E2E_TMP/heard.raw"
    sox -t raw -r 16000 -e signed -b 16 -c 1 "$E2E_TMP/heard.raw" -n stat 2>&1 |
        awk '/Maximum amplitude/ { print $3 }'
}

# loud_span FILE: seconds from the first to the last sample above 10 % of
# full scale in a recording of record_sink.
loud_span() {
    python3 - "$1" <<'PY'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
loud = [i for i, s in enumerate(samples) if abs(s) > 3277]
print(f"{(loud[-1] - loud[0] + 1) / 8000:.3f}" if loud else "0")
PY
}
