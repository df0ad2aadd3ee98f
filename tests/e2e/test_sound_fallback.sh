# A sound file that cannot play (a text file, a FIFO that no one writes, a
# folder, a name found nowhere) rings the built-in beep, whose peak is 0.6 on
# the sink: the sound thread finds it out and the clock falls back, with no
# wait on the clock's side (the FIFO is never opened for a writer).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"

echo "not a sound at all" >"$E2E_TMP/text.wav"
mkfifo "$E2E_TMP/fifo.wav"
mkdir "$E2E_TMP/folder.wav"
files=("$E2E_TMP/text.wav" "$E2E_TMP/fifo.wav" "$E2E_TMP/folder.wav" "$E2E_TMP/gone.wav")

start_sound_server
e2e_start_display
{
    for i in "${!files[@]}"; do
        printf '[Alarm%d]\nfAlarm=1\nszAlarmFile=%s\nnAlarmHour=7\nnAlarmMin=%d\n' "$i" "${files[$i]}" $((30 + i))
        printf 'fAlarm%s=1\n' Su Mo Tu We Th Fr Sa
    done
    printf '[Signal]\nfSignal00=0\nfSignal30=0\n'
} | write_ini
shift_clock $(($(date -u -d "2027-03-15 07:29:57" +%s) - $(date +%s)))
start_shifted_clock

for i in "${!files[@]}"; do
    minute=$((30 + i))
    ((i == 0)) || shift_clock $(($(date -u -d "2027-03-15 07:$((minute - 1)):58" +%s) - $(date +%s)))
    box=$(wait_for_window "Zentil - Alarm\\($i\\)  07:$minute") || fail "alarm $i did not ring"
    wait_until 3 playing || fail "${files[$i]}: no stream"
    peak=$(heard_peak 2)
    within 0.5 0.7 "${peak:-0}" || fail "${files[$i]}: the sink's peak is ${peak:-none}, not the beep's 0.6"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null
    wait_until 5 silent || fail "${files[$i]}: the beep outlived its box"
    pass "$(basename "${files[$i]}") rings the beep"
done
stop_clock "after the beeps"
