# A real pointer clicks the centre of every control of all eight dialogs that
# a person works (buttons, radio buttons, check boxes, edit and list boxes,
# scroll bars, up-down controls), and each acts: no group box or label
# stacked over a control swallows its click (tests/e2e/dialog_click_probe).
source "$(dirname "$0")/lib.sh"
e2e_start_display

probe="$(dirname "$ZENTIL")/tests/dialog_click_probe"
[[ -x "$probe" ]] || fail "no $probe"
"$probe" >"$E2E_TMP/clicks.out" 2>"$E2E_TMP/clicks.err"
status=$?
grep -c '^ok ' "$E2E_TMP/clicks.out" | xargs echo "controls that acted:"
if ((status != 0)) || grep -q '^FAIL' "$E2E_TMP/clicks.out"; then
    grep '^FAIL' "$E2E_TMP/clicks.out" >&2
    cat "$E2E_TMP/clicks.err" >&2
    fail "$status controls did not act on a click at their centre"
fi
for caption in TIMER ALARM SIGNAL STYLE "ANALOG CLOCK" DATE FONT COLOR; do
    grep -q "^ok $caption " "$E2E_TMP/clicks.out" || fail "no control of the $caption dialog was clicked"
done
pass "every control of the eight dialogs acts on a click at its centre"
