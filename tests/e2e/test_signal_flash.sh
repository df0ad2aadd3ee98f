# The full-hour signal flashes the window: the inverted picture reaches the
# screen for the half second the clock waits, and the normal one comes back
# after it; once the strokes are over the window stays normal.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"

# Mean brightness (0 to 1) of the window's pixels as the X server has them.
brightness() {
    xwd -silent -id "$1" >"$E2E_TMP/shot.xwd" 2>/dev/null &&
        convert "xwd:$E2E_TMP/shot.xwd" -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null
}

e2e_start_display
write_ini <<'INI'
[Signal]
fSignal00=1
fSignal00Repeat=1
nSignal00Interval=1
[Color]
nColorBack=16777215
INI
started=$(now)
start_clock_at "2027-03-15 07:59:58"   # 8 strokes from 08:00:00, a flash each second to 08:00:14
clock=$(wait_for_window Zentil) || fail "the clock window did not appear"
light() { within 0.5 1 "$(brightness "$clock")"; }
wait_until 3 light || fail "the window is not mostly light before the signal ($(brightness "$clock"))"

# Sample the screen through the striking seconds, 08:00:00.8 to 08:00:13.8
# on the clock (its start lags ours by a little).
elapsed() { awk -v a="$started" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }
while within 0 2.8 "$(elapsed)"; do sleep 0.05; done
inverted=0 plain=0
while within 2.8 15.8 "$(elapsed)"; do
    b=$(brightness "$clock") || continue
    if within 0 0.5 "$b"; then ((inverted++)); else ((plain++)); fi
    sleep 0.1
done
((inverted >= 3)) || fail "no inverted picture reached the screen ($inverted of $((inverted + plain)) samples)"
((plain >= 3)) || fail "the window never came back between flashes ($plain of $((inverted + plain)) samples)"
pass "while striking: $inverted inverted and $plain normal samples"

# 08:00:16 on the clock is 18 s after its start: the strokes are over.
while within 0 18.5 "$(elapsed)"; do sleep 0.1; done
for ((i = 0; i < 10; i++)); do
    b=$(brightness "$clock")
    within 0.5 1 "$b" || fail "the window flashed after the last stroke ($b)"
    sleep 0.1
done
pass "normal again after the last stroke"
