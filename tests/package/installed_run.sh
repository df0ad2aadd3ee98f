# The installed program at its installed paths: run in a mount namespace of
# its own (test_deb_package.sh starts it through unshare), where the package's
# files in ROOT are laid over /usr, while the build tree it was compiled in
# stays where it was. Checks that the program
#  - starts at log-in from the menu entry linked into ~/.config/autostart, as
#    the README says, and ends with 0 on SIGTERM;
#  - plays its default sounds, Kaan.wav (full-hour signal) and Pi.wav (alarm),
#    on a sound server, opened from the installed folder;
#  - loads the installed audio module;
#  - never looks at a file in the build tree (every file system call is
#    traced), so no file of a build can stand in for an installed one;
#  - maps no library outside what the package's Depends pull in.
#
#   installed_run.sh ROOT BUILD_DIR DEB CLOSURE
set -uo pipefail
root=$1 build=$2 deb=$3 closure=$4
mount -t overlay overlay -o lowerdir="$root/usr:/usr" /usr || { echo "FAIL: cannot lay the package over /usr" >&2; exit 1; }
source "$(dirname "$0")/../e2e/lib.sh" /usr/bin/zentil
source "$(dirname "$0")/../e2e/alarm_lib.sh"

data=/usr/share/zentil
module=/usr/lib/x86_64-linux-gnu/zentil/zentil_audio.so

pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit --log-target=file:"$E2E_TMP/pulse.log" \
    --load=module-native-protocol-unix --load="module-null-sink sink_name=test_null" &
E2E_PIDS+=($!)
wait_until 10 pactl info >/dev/null 2>&1 || fail "the sound server did not start: $(cat "$E2E_TMP/pulse.log")"
pactl set-default-sink test_null
playing() { [[ -n "$(pactl list short sink-inputs 2>/dev/null)" ]]; }
silent() { ! playing; }

e2e_start_display

# The clock's process, found by its window (a log-in start is no child of ours).
clock_pid() {
    local window
    window=$(xdotool search --onlyvisible --name '^Zentil$' 2>/dev/null | head -n1)
    [[ -n "$window" ]] && xdotool getwindowpid "$window"
}

# traced FILE COMMAND...: runs COMMAND with every file system call of it and
# its children written to FILE; the clock's wall time starts at $CLOCK_AT.
traced() {
    local trace=$1; shift
    TZ=UTC strace -f --seccomp-bpf -e trace=%file -o "$trace" \
        env LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$CLOCK_AT" FAKETIME_DONT_FAKE_MONOTONIC=1 "$@" \
        >"$E2E_TMP/clock.out" 2>"$E2E_TMP/clock.err" &
    E2E_PIDS+=($!)
    TRACER_PID=$!
}

# Every shared object process PID has mapped comes from the package itself or
# from a package in the closure of its Depends. Qt's X11 plugin opens the
# cursor library only when it is there, and with it the render library that
# the cursor library links; a file from the build tree is check_trace's to
# report.
check_libraries() {
    local so owner outside=()
    while read -r so; do
        case $so in
        "$module" | /usr/bin/zentil | "$FAKETIME_LIB" | */libXcursor.so.* | */libXrender.so.* | "$build"/*) continue ;;
        esac
        owner=$(dpkg -S "$so" 2>/dev/null || dpkg -S "${so#/usr}" 2>/dev/null) || owner="nobody"
        owner=${owner%%:*}
        grep -qx "${owner%%,*}" "$closure" || outside+=("$so ($owner)")
    done < <(awk '$6 ~ /\.so/ { print $6 }' "/proc/$1/maps" | sort -u)
    ((${#outside[@]} == 0)) || fail "libraries from outside the Depends: ${outside[*]}"
}

# check_trace FILE SOUND: SOUND was opened from its installed place, and
# nothing in the build tree was ever looked at. With several threads strace
# may split a call into "<unfinished ...>" and "<... resumed>" lines, so the
# path is looked for on the call's line and a failure on either.
check_trace() {
    local trace=$1 sound=$2 seen
    seen=$(grep -F "$build" "$trace" | head -n5)
    [[ -z "$seen" ]] || fail "the installed program looked into its build tree $build: $seen"
    grep -Eq "open(at)?\(.*\"$data/$sound\", O_RDONLY.*(\) = [0-9]+|<unfinished \.\.\.>)$" "$trace" ||
        fail "$sound was not opened from $data: $(grep -F "$sound" "$trace" | head -n5)"
}

# check_module PID: the installed audio module is loaded in the running clock.
check_module() {
    grep -qF " $module" "/proc/$1/maps" || fail "the installed audio module was not loaded"
}

# Log-in: the menu entry linked into the autostart folder, and nothing from
# the system's autostart folders. Default settings: the full-hour signal
# strikes 7 times from 07:00:00, every other second, with Kaan.wav.
mkdir -p "$XDG_CONFIG_HOME/autostart" "$E2E_TMP/no-system-autostart"
ln -s /usr/share/applications/org.zentil.Zentil.desktop "$XDG_CONFIG_HOME/autostart/"
CLOCK_AT="2027-03-15 06:59:50"  # a traced start can take seconds: the hour must come after it
XDG_CONFIG_DIRS="$E2E_TMP/no-system-autostart" traced "$E2E_TMP/login.trace" \
    /usr/lib/x86_64-linux-gnu/openbox-xdg-autostart OPENBOX
# Under strace the autostart's Python and the clock's start take seconds on
# an idle machine and many more beside a CPU hog on every core.
wait_until 60 clock_pid >/dev/null || fail "the log-in entry did not start the clock: $(grep -E "exec|exited" "$E2E_TMP/login.trace" | tail -n5)"
pid=$(clock_pid)
E2E_PIDS+=("$pid")
[[ "$(readlink "/proc/$pid/exe")" == /usr/bin/zentil ]] || fail "the clock runs $(readlink "/proc/$pid/exe")"
pass "the log-in entry starts /usr/bin/zentil"
wait_until 20 playing || fail "no sound while the full hour strikes"
pass "the full-hour signal plays"
check_libraries "$pid"
check_module "$pid"
pass "every library it maps comes with its Depends, the installed audio module among them"
kill -TERM "$pid"
wait_until 10 is_gone "$pid" || fail "the clock did not end on SIGTERM"
wait "$TRACER_PID"
grep -Eq "^$pid +\+\+\+ exited with 0 \+\+\+" "$E2E_TMP/login.trace" || fail "the clock did not end with 0"
check_trace "$E2E_TMP/login.trace" Kaan.wav
pass "Kaan.wav from $data, nothing from $build"

# An alarm with the default sound (no file named), alone at 07:30.
write_ini <<'INI'
[Alarm0]
fAlarm=1
nAlarmHour=7
nAlarmMin=30
[Signal]
fSignal30=0
INI
CLOCK_AT="2027-03-15 07:29:50"
traced "$E2E_TMP/alarm.trace" /usr/bin/zentil
CLOCK_PID=$TRACER_PID
wait_until 20 clock_pid >/dev/null || fail "the alarm clock did not start"
E2E_PIDS+=("$(clock_pid)")  # ended before its tracer if the test fails
box=$(wait_for_window 'Zentil - Alarm\(0\)  07:30' "$(clock_pid)") || fail "no alarm box"
wait_until 5 playing || fail "no sound while the alarm box is open"
check_module "$(clock_pid)"
xdotool windowactivate --sync "$box" key Return 2>/dev/null
wait_until 5 silent || fail "the alarm sound outlived its box"
kill -TERM "$(clock_pid)"
wait_for_exit "$TRACER_PID"
[[ "$EXIT_CODE" == 0 ]] || fail "the alarm clock ended with $EXIT_CODE"
check_trace "$E2E_TMP/alarm.trace" Pi.wav
pass "the alarm plays Pi.wav from $data, nothing from $build"
