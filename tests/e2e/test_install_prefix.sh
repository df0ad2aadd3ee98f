# The program loads its audio module from its install prefix only: the build
# tree it came from is used only when a test names it in
# ZENTIL_TEST_BUILD_TREE. A half-hour stroke loads the module; the clock's
# memory map shows where it came from.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"

tree=${ZENTIL_TEST_BUILD_TREE:?the test harness names the build tree}
[[ -f "$tree/zentil_audio.so" ]] || fail "no audio module in the build tree ($tree)"

e2e_start_display
write_ini <<'INI'
[Signal]
fSignal30=1
INI

# Files of the build tree in the clock's memory, the program itself aside.
mapped_from_tree() { awk '{ print $6 }' "/proc/$CLOCK_PID/maps" | grep "^$tree/" | grep -vx "$ZENTIL" | sort -u; }
module_loaded() { [[ -n "$(mapped_from_tree)" ]]; }

# A half-hour stroke in second 0, three seconds after the start.
strike_half_hour() {
    start_clock_at "2027-06-01 12:29:57"
    wait_for_window Zentil >/dev/null || fail "$1: the clock window did not appear"
}

strike_half_hour "named build tree"
wait_until 8 module_loaded || fail "the stroke did not load the build tree's module"
pass "with the build tree named: $(mapped_from_tree | tr '\n' ' ')"
stop_clock "named build tree"

unset ZENTIL_TEST_BUILD_TREE
strike_half_hour "installed"
sleep 5   # the stroke has come and gone (the window flashed and the module was looked for)
[[ -z "$(mapped_from_tree)" ]] || fail "an installed program loaded from the build tree: $(mapped_from_tree)"
pass "without it nothing of the build tree is loaded"
stop_clock "installed"
