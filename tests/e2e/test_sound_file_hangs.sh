# A sound file on a mount that answers slowly, as a hung network mount does
# (a FUSE file system of the test's own whose every look-up, open and read of
# the file takes 4 s), never holds the clock: the alarm that plays it opens
# its box on time, every second is drawn while the sound layer waits for the
# file, and the clock still ends at once with 0 while it waits.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"
source "$(dirname "$0")/face_lib.sh"

slow_fuse="$ZENTIL_TEST_BUILD_TREE/tests/slow_fuse"
mnt="$E2E_TMP/slow"
mkdir -p "$mnt"
sox -n -r 16000 -b 16 -c 1 "$E2E_TMP/tone.wav" synth 3 sine 440 vol 0.25 || fail "sox could not make the tone"

start_sound_server
e2e_start_display
write_alarm_ini 7 30 'On a slow mount'
sed -i "s|^szAlarmFile=.*|szAlarmFile=$mnt/slow.wav|" "$INI"
printf '[Signal]\nfSignal00=0\nfSignal30=0\n' >>"$INI"

# The file system and the clock in one mount namespace of their own: the
# mount goes with them.
[[ -f "$FAKETIME_LIB" ]] || fail "libfaketime is not installed ($FAKETIME_LIB)"
TZ=UTC LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@2027-03-15 07:29:52" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    ZENTIL_TRACE_TICKS="$TICKS" unshare -m sh -c '
    mount --make-rprivate / || exit 1
    env -u LD_PRELOAD "$1" "$2" "$3" 4000 & echo $! >"$4"
    for i in $(seq 50); do grep -q " $2 fuse.slow_fuse " /proc/mounts && break; sleep 0.1; done
    exec "$5"' sh "$slow_fuse" "$mnt" "$E2E_TMP/tone.wav" "$E2E_TMP/fuse.pid" "$ZENTIL" \
    >"$E2E_TMP/clock.out" 2>"$E2E_TMP/clock.err" &
CLOCK_PID=$!
E2E_PIDS+=("$CLOCK_PID")
wait_until 5 test -s "$E2E_TMP/fuse.pid" || fail "the slow file system did not start"
E2E_PIDS+=("$(cat "$E2E_TMP/fuse.pid")")
wait_for_window Zentil >/dev/null || fail "the clock window did not appear ($(cat "$E2E_TMP/clock.err"))"

# On time: the box is there as soon as the second 07:30:00 is drawn (the
# old sound layer looked the file up first, which took 8 s here).
ring=$(date -u -d "2027-03-15 07:30:00" +%s)
wait_until 20 shown_second "$ring" || fail "07:30:00 was never drawn"
drawn=$(now)
box=$(wait_for_window 'Zentil - Alarm\(0\)  07:30') || fail "no alarm box"
late=$(awk -v a="$drawn" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }')
within 0 1.5 "$late" || fail "the box opened $late s after 07:30:00 was drawn"
pass "the alarm box opens on time ($late s after its second was drawn) while its file is looked up"

# Twelve seconds on, the sound layer is still waiting for the file (three
# look-ups, an open and a read at least); every second was drawn meanwhile.
sleep 12
for ((second = ring; second <= ring + 12; second++)); do
    shown_second "$second" || fail "second $(date -u -d "@$second" +%T) was not drawn while the file was read"
done
pass "every second from 07:30:00 to 07:30:12 drawn while the file was read"

start=$(now)
stop_clock "while the sound layer waits for the file"
pass "the clock ends with 0 in $(awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }') s while it waits"
