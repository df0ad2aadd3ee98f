# The settings file is on the disk before it replaces the old one: the system
# calls of a save, watched with strace, write the temporary file, flush it
# (fsync or fdatasync) after its last write and only then rename it over
# Zentil.ini. A rename before the flush can leave an empty file after a crash
# of the machine.
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_start_clock
wait_for_window Zentil >/dev/null || fail "no clock window"
trace="$E2E_TMP/save.trace"
strace -f -qq -y -e trace=openat,write,fsync,fdatasync,close,rename,renameat,renameat2 \
    -o "$trace" -p "$CLOCK_PID" 2>"$E2E_TMP/strace.err" &
tracer=$!
E2E_PIDS+=("$tracer")
wait_until 10 eval '[[ "$(awk "/^TracerPid:/ { print \$2 }" /proc/$CLOCK_PID/status)" != 0 ]]' \
    || fail "strace did not attach: $(cat "$E2E_TMP/strace.err")"
stop_clock "SIGTERM under strace"
ini_complete || fail "the settings file is incomplete: $(cat "$INI")"
# strace writes the last calls as it detaches, after the clock has gone: on a
# busy machine that can be a while.
wait_until 20 eval '! kill -0 "$tracer" 2>/dev/null' || fail "strace did not end after the clock"

# Each rename onto the settings file: its source was flushed after its last write.
verdict=$(awk -v target="$INI" '
    function source_of(line) { sub(/^[^"]*"/, "", line); sub(/".*/, "", line); return line }
    /(write|fsync|fdatasync)\(/ {
        if (match($0, /\(([0-9]+)<[^>]*>/)) {
            path = substr($0, RSTART + 1, RLENGTH - 2); sub(/^[0-9]+</, "", path)
            flushed[path] = $0 !~ /write\(/
        }
    }
    /rename(at2?)?\(/ && index($0, "\"" target "\"") && $0 ~ / = 0$/ {
        renames++
        if (!flushed[source_of($0)]) { print "renamed before its flush: " $0; exit }
    }
    END { if (!renames) print "no rename onto " target }
' "$trace")
[[ -z "$verdict" ]] || fail "$verdict (trace: $(grep -c . "$trace") calls)"
pass "a save writes, flushes, then renames the settings file into place"
