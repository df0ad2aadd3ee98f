# Helpers for the end-to-end tests of events that come due together (source
# after lib.sh and sound_lib.sh): a sound file of its own pitch for each
# event, so that a recording of the sink tells which event sounded when.

# start_tone_test COUNT: a sound server and a display of the test's own,
# and COUNT tones (make_tones); TONES is COUNT.
start_tone_test() {
    TONES=$1
    start_sound_server
    e2e_start_display
    make_tones "$1"
}
# record_tones: records the sink into the test's recording, from now on.
record_tones() { record_sink "$E2E_TMP/tones.raw"; }
# heard_in_order WHAT TONE...: stops the recording, which must hold these
# runs of tones in this order (tone_order); HEARD is what it holds.
heard_in_order() {
    local what=$1
    shift
    stop_recording
    HEARD=$(tone_order "$E2E_TMP/tones.raw" "$TONES")
    [[ "$HEARD" == "$*" ]] || fail "$what: the recording holds \"$HEARD\", not \"$*\""
}

# Tone N is a sine of tone_hz N; 150 Hz apart, all well under the 4 kHz of
# an 8 kHz recording.
tone_hz() { echo $((400 + 150 * $1)); }

# make_tones COUNT: tone0.wav ... in the settings folder, where the clock
# finds a relative name first; one second each, a whole number of periods,
# so that a loop has no seam. stroke.wav is a short high blip for a signal's
# strokes: 0.3 s of 2500 Hz and 0.7 s of silence.
make_tones() {
    local folder i
    folder=$(dirname "$INI")
    mkdir -p "$folder"
    for ((i = 0; i < $1; i++)); do
        sox -n -r 8000 -b 16 -c 1 "$folder/tone$i.wav" synth 1 sine "$(tone_hz "$i")" vol 0.5 ||
            fail "sox could not make tone$i.wav"
    done
    sox -n -r 8000 -b 16 -c 1 "$folder/stroke.wav" synth 0.3 sine 2500 vol 0.5 pad 0 0.7 ||
        fail "sox could not make stroke.wav"
}

# tone_alarm INDEX HOUR MINUTE: the settings section of alarm INDEX at that
# time on every weekday, with tone INDEX and the message "Alarm INDEX".
tone_alarm() {
    printf '[Alarm%d]\nfAlarm=1\nszAlarmFile=tone%d.wav\nnAlarmHour=%d\nnAlarmMin=%d\n' "$1" "$1" "$2" "$3"
    printf 'fAlarm%s=1\n' Su Mo Tu We Th Fr Sa
    printf 'szAlarmMessage=Alarm %d\n' "$1"
}
# The time signals off: their strokes would hold back the events' tones.
no_signal() { printf '[Signal]\nfSignal00=0\nfSignal30=0\n'; }

# tones FILE COUNT: the runs of one pitch in a recording of record_sink, one
# a line, "NAME START LENGTH" (seconds from the recording's start), NAME
# being tone0 ... or stroke; runs shorter than 150 ms are left out (the
# edges of a sound replaced by another).
tones() {
    python3 - "$1" "$2" <<'PY'
import array, math, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
count = int(sys.argv[2])
names = [f"tone{i}" for i in range(count)] + ["stroke"]
freqs = [400 + 150 * i for i in range(count)] + [2500]
window = 400  # 50 ms at 8 kHz
def power(chunk, f):
    # Goertzel: the energy of one frequency in the chunk.
    k = 2 * math.cos(2 * math.pi * f / 8000)
    s1 = s2 = 0.0
    for x in chunk:
        s1, s2 = x + k * s1 - s2, s1
    return s1 * s1 + s2 * s2 - k * s1 * s2
runs = []
for start in range(0, len(samples) - window + 1, window):
    chunk = samples[start:start + window]
    total = sum(x * x for x in chunk)
    name = None
    if max(map(abs, chunk)) > 655:
        powers = [power(chunk, f) for f in freqs]
        best = max(range(len(freqs)), key=powers.__getitem__)
        # A clean tone holds most of the chunk's energy (Goertzel's power is N/2 times it).
        if powers[best] > 0.3 * total * window / 2:
            name = names[best]
    if runs and runs[-1][0] == name:
        runs[-1][2] += 1
    else:
        runs.append([name, start, 1])
for name, start, n in runs:
    if name and n >= 3:
        print(name, f"{start / 8000:.2f}", f"{n * window / 8000:.2f}")
PY
}

# tone_order FILE COUNT: the names of the runs of tones, blank-separated;
# a run of the pitch before it that begins within 0.2 s of that one's end
# goes on with it (a glitch in between was left out).
tone_order() {
    tones "$1" "$2" | awk '
        !($1 == last && $2 <= end + 0.2) { printf "%s%s", sep, $1; sep = " " }
        { last = $1; end = $2 + $3 }
        END { print "" }'
}
