# Sounds are read from the disk as they play: the resident memory of a clock
# ringing a 16 kB file whose header claims 2 GiB of data, or a 60-minute
# file (635 MB, 44.1 kHz stereo), is within a few MB of one ringing the
# short Pi.wav. (A build that read up to 64 MiB at once took 71 MB more for
# both.) bench/sound gives the figures of a quiet machine.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"

lying="$E2E_TMP/lying.wav" long="$E2E_TMP/hour.wav"
python3 - "$lying" "$long" <<'PY'
import math, struct, sys
def header(rate, channels, data_bytes):
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * channels * 2, channels * 2, 16)
    return b"RIFF" + struct.pack("<I", 36 + data_bytes) + b"WAVE" + b"fmt " + struct.pack("<I", 16) + fmt + \
        b"data" + struct.pack("<I", data_bytes)
tone = b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 440 * i / 16000))) for i in range(8000))
with open(sys.argv[1], "wb") as f:  # 16 kB of samples, 2 GiB claimed
    f.write(header(16000, 1, 2 ** 31) + tone)
hour = 3600 * 44100 * 4
with open(sys.argv[2], "wb") as f:  # sparse: costs the disk nothing
    f.write(header(44100, 2, hour))
    f.truncate(44 + hour)
PY

start_sound_server
e2e_start_display
days="fAlarmSu=1
fAlarmMo=1
fAlarmTu=1
fAlarmWe=1
fAlarmTh=1
fAlarmFr=1
fAlarmSa=1"
write_ini <<INI
[Alarm0]
fAlarm=1
szAlarmFile=Pi.wav
nAlarmHour=7
nAlarmMin=30
$days
[Alarm1]
fAlarm=1
szAlarmFile=$lying
nAlarmHour=7
nAlarmMin=31
$days
[Alarm2]
fAlarm=1
szAlarmFile=$long
nAlarmHour=7
nAlarmMin=32
$days
[Signal]
fSignal00=0
fSignal30=0
INI

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$CLOCK_PID/status"; }
# ring ALARM MINUTE: the clock set to 2 s before 07:MINUTE; prints the RSS
# three seconds into the ring, then closes the box.
ring() {
    local box rss
    shift_clock $(($(date -u -d "2027-03-15 07:$(($2 - 1)):58" +%s) - $(date +%s)))
    box=$(wait_for_window "Zentil - Alarm\\($1\\)  07:$2") || fail "alarm $1 did not ring"
    wait_until 3 playing || fail "alarm $1 plays no stream"
    sleep 3
    playing || fail "alarm $1 stopped playing within 3 s"
    rss=$(rss_kb)
    xdotool windowactivate --sync "$box" key Return 2>/dev/null
    wait_until 5 silent || fail "alarm $1's sound outlived its box"
    echo "$rss"
}

shift_clock $(($(date -u -d "2027-03-15 07:29:50" +%s) - $(date +%s)))
start_shifted_clock
short=$(ring 0 30) || exit 1
lied=$(ring 1 31) || exit 1
hour=$(ring 2 32) || exit 1
echo "resident memory while ringing: Pi.wav $short kB, a 2 GiB claim in 16 kB $lied kB, 60 minutes $hour kB"
for case in "a lying header:$lied" "a 60-minute file:$hour"; do
    ((${case#*:} - short < 8 * 1024)) ||
        fail "${case%%:*} costs $(((${case#*:} - short) / 1024)) MB more than Pi.wav while it plays"
done
pass "a lying header and a 60-minute file cost within 8 MB of Pi.wav while they play"
stop_clock "after the long sounds"
