# A sound file whose name is not valid UTF-8 (as old archives and removable
# media give them) plays itself, not the beep: when the alarm rings and from
# Test in the Timer, Alarm and Signal dialogs; OK in each writes the name back
# byte for byte. The file is a long quiet tone, told
# apart from the beep by its level and by the clock holding it open while it
# plays; the sound a Test started ends with its dialog.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"

odd="$E2E_TMP/bad"$'\xff\xfe'"name.wav"
sox -n -r 16000 -b 16 -c 1 "$odd" synth 60 sine 440 vol 0.25 || fail "sox could not make the tone"

# True while the clock has the file open (it reads a sound as it plays).
holds_open() {
    local fd
    for fd in /proc/"$CLOCK_PID"/fd/*; do
        [[ "$(readlink "$fd" 2>/dev/null)" == "$1" ]] && return 0
    done
    return 1
}
# The tone's peak is 0.25; the beep's 0.6.
plays_the_tone() {
    local peak
    wait_until 3 playing || fail "$1: no playback stream"
    peak=$(heard_peak 2)
    within 0.15 0.35 "${peak:-0}" || fail "$1: the sink's peak is ${peak:-none}, not the tone's 0.25"
}
# The file's line for KEY, byte for byte.
kept() { grep -aqxF "$1=$odd" "$INI"; }

start_sound_server
e2e_start_display
write_alarm_ini 7 30 'An odd name'
sed -i "s|^szAlarmFile=.*|szAlarmFile=$odd|" "$INI"
printf '[Timer0]\nszTimerFile=%s\n[Signal]\nfSignal00=0\nfSignal30=0\nszSignal00File=%s\nszSignal30File=%s\n' \
    "$odd" "$odd" "$odd" >>"$INI"
start_clock_at "2027-03-15 07:29:57"
wait_for_window Zentil >/dev/null || fail "the clock window did not appear"

box=$(wait_for_window 'Zentil - Alarm\(0\)  07:30') || fail "no alarm box"
wait_until 3 holds_open "$odd" || fail "the ringing alarm does not play the file"
plays_the_tone "the ringing alarm"
xdotool windowactivate --sync "$box" key Return 2>/dev/null
wait_until 5 silent || fail "the alarm's sound outlived its box"
pass "the alarm plays a file whose name is not UTF-8"

# Test in each dialog plays the file; OK keeps the name and ends the Test's
# sound, which had a minute to go. The Signal dialog's two Test buttons share
# their mnemonic: the full hour's is clicked, at the middle of its rectangle
# (dialog units 189, 27, 35 x 12 at 8 x 14 base units).
press_test() {
    if [[ $1 == SIGNAL ]]; then
        xdotool mousemove --window "$2" 413 57 sleep 0.2 click 1
    else
        xdotool key alt+t
    fi
}
for dialog in "t Return:TIMER" "a:ALARM" "s:SIGNAL"; do
    keys=${dialog%%:*} title=${dialog#*:}
    id=$(open_from_menu "$keys" "$title") || fail "no $title dialog"
    press_test "$title" "$id"
    wait_until 3 holds_open "$odd" || fail "$title: Test does not play the file"
    plays_the_tone "$title: Test"
    xdotool key alt+o
    wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" "$title")" ]]' || fail "$title: OK did not close the dialog"
    wait_until 2 silent || fail "$title: the Test's sound goes on after OK: $(streams)"
    pass "$title: Test plays the file, and its sound ends with the dialog"
done

stop_clock "after the dialogs"
for key in szTimerFile szAlarmFile szSignal00File szSignal30File; do
    kept "$key" || fail "$key lost its bytes: $(grep -a "^$key=" "$INI" | od -c | head -n3)"
done
pass "OK in the Timer, Alarm and Signal dialogs keeps the name byte for byte"
