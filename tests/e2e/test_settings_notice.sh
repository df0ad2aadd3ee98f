# A clock started from a menu or at log-in has nobody reading its standard
# error: each kind of settings failure opens one box "Zentil - Settings" over
# the clock (transient for it), moves that fail again for the same reason open
# no other, standard error keeps its line, the file is left as it was and the
# clock ends with 0. The kinds: a file over the limit, a folder in its place,
# a full disk, a read-only folder, and a symbolic link into a folder the user
# cannot write (its target writable: a temporary file beside it cannot be
# made). Mounts are made in a mount namespace of the clock's own; the last
# kind runs the clock without the power to pass over file permissions.
source "$(dirname "$0")/lib.sh"
e2e_start_display

folder=$(dirname "$INI")
place='[Window]
xWindowOrg=100
yWindowOrg=100
xWindowSize=85
yWindowSize=120'

# run_clock PREPARE_SHELL_CODE [PREFIX...]: the clock, after PREPARE runs in
# its own mount namespace; PREFIX (e.g. setpriv ...) goes before the program.
run_clock() {
    local prepare=$1
    shift
    unshare -m sh -c 'mount --make-rprivate / && eval "$1" && shift && exec "$@"' \
        sh "$prepare" "$@" "$ZENTIL" >"$E2E_TMP/clock.out" 2>"$E2E_TMP/clock.err" &
    CLOCK_PID=$!
    E2E_PIDS+=("$CLOCK_PID")
}

# told KIND FILE REASON: the box for KIND, the line naming FILE and REASON,
# and FILE ($INI or the link's target) as it was before.
told() {
    local kind=$1 file=$2 reason=$3 clock box boxes before_file=$E2E_TMP/before
    clock=$(wait_for_window Zentil) || fail "$kind: no clock window ($(cat "$E2E_TMP/clock.err"))"
    box=$(wait_for_window 'Zentil - Settings') || fail "$kind: no settings box ($(cat "$E2E_TMP/clock.err"))"
    [[ "$(xprop -id "$box" WM_TRANSIENT_FOR)" == *"window id # $(printf '0x%x' "$clock")" ]] ||
        fail "$kind: the box is not over the clock: $(xprop -id "$box" WM_TRANSIENT_FOR)"
    [[ "$(xprop -id "$box" _NET_WM_NAME)" == '_NET_WM_NAME(UTF8_STRING) = "Zentil - Settings"' ]] ||
        fail "$kind: the box's title: $(xprop -id "$box" _NET_WM_NAME)"
    for x in 200 240; do
        xdotool windowmove "$clock" "$x" 150
        wait_until 5 eval '[[ "$(window_geometry "$clock")" == "$x 150 "* ]]' || fail "$kind: the clock did not move"
        sleep 0.4
    done
    boxes=$(xdotool search --all --onlyvisible --pid "$CLOCK_PID" --name '^Zentil - Settings$' | wc -l)
    ((boxes == 1)) || fail "$kind: $boxes boxes for one kind of failure"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null
    wait_until 5 eval '[[ -z "$(window_of "$CLOCK_PID" "Zentil - Settings")" ]]' || fail "$kind: the box did not close"
    stop_clock "$kind"
    grep -qxF "zentil: cannot $reason" "$E2E_TMP/clock.err" ||
        fail "$kind: standard error holds: $(cat "$E2E_TMP/clock.err")"
    # A file system of the clock's namespace is seen through a process kept in it.
    local root=""
    [[ -f "$E2E_TMP/holder" ]] && root=/proc/$(cat "$E2E_TMP/holder")/root
    if [[ -d "$file" ]]; then
        [[ -d "$file/inside" ]] || fail "$kind: the folder in the file's place changed"
    else
        cmp -s "$root$file" "$before_file" || fail "$kind: the file changed"
    fi
    if [[ -n "$root" ]]; then
        kill "$(cat "$E2E_TMP/holder")"
        rm "$E2E_TMP/holder"
    fi
    pass "$kind: one box over the clock, its line on standard error, the file as it was"
}

# keep FILE: remembers FILE's bytes for told.
keep() { cp "$1" "$E2E_TMP/before"; }

mkdir -p "$folder"
{ printf '%s\n[Dial]\nnDialSize=42\n' "$place"; head -c $((2 * 1024 * 1024)) /dev/zero | tr '\0' ';'; } >"$INI"
keep "$INI"
e2e_start_clock
told "a file over the limit" "$INI" "read the settings from $INI: File too large"
rm -f "$INI"

mkdir -p "$INI/inside"
e2e_start_clock
told "a folder in its place" "$INI" "read the settings from $INI: Invalid argument"
rm -rf "$INI"

# Full: a small file system of the test's own, filled after the file was
# written; the file lacks the rectangle, so the first move must write.
printf '[Format]\nnWindowMove=0\n' >"$E2E_TMP/full.ini"
keep "$E2E_TMP/full.ini"
run_clock "mount -t tmpfs -o size=64k tmpfs '$folder' && cp '$E2E_TMP/full.ini' '$INI' &&
    (head -c 1M /dev/zero >'$folder/filler' 2>/dev/null || true) && { sleep 600 & echo \$! >'$E2E_TMP/holder'; }"
wait_until 5 test -s "$E2E_TMP/holder" || fail "the full disk's namespace did not start"
E2E_PIDS+=("$(cat "$E2E_TMP/holder")")
told "a full disk" "$INI" "save the settings to $INI: No space left on device"

printf '[Format]\nnWindowMove=0\n' >"$INI"
keep "$INI"
run_clock "mount --bind '$folder' '$folder' && mount -o remount,bind,ro '$folder'"
told "a read-only folder" "$INI" "save the settings to $INI: Read-only file system"
rm -f "$INI"

# The link's target is writable, its folder is not: the clock cannot put the
# new file beside it. Without CAP_DAC_OVERRIDE root meets the permissions.
locked="$E2E_TMP/locked"
mkdir -p "$locked"
printf '[Format]\nnWindowMove=0\n' >"$locked/target.ini"
chmod 0644 "$locked/target.ini"
chmod 0555 "$locked"
ln -s "$locked/target.ini" "$INI"
keep "$locked/target.ini"
run_clock "true" setpriv --bounding-set=-dac_override,-dac_read_search --inh-caps=-dac_override,-dac_read_search
told "a link into a folder that cannot be written" "$locked/target.ini" \
    "save the settings to $INI: Permission denied"
[[ -L "$INI" ]] || fail "the link is no longer a link"
chmod 0755 "$locked"
