# Starts tests/e2e/window_probe, a bare clock window, and talks to it: ID is
# its native window. Sourced after lib.sh, once the display runs.

start_window_probe() {
    local probe
    probe="$(dirname "$ZENTIL")/tests/window_probe"
    [[ -x "$probe" ]] || fail "no $probe"
    coproc PROBE { exec "$probe" 2>"$E2E_TMP/probe.err"; }
    E2E_PIDS+=("$PROBE_PID")
    read_probe shown
    wait_until 5 probe_managed || fail "the probe window was not managed"
}

# probe COMMAND: has the probe apply it; ID is then its native window.
probe() {
    echo "$1" >&"${PROBE[1]}"
    read_probe done
}

read_probe() {
    local what
    read -r -t 10 what ID <&"${PROBE[0]}" || fail "the probe said nothing"
    [[ "$what" == "$1" ]] || fail "the probe said $what, not $1"
}

probe_managed() { xprop -root _NET_CLIENT_LIST | grep -q "$ID\b"; }
