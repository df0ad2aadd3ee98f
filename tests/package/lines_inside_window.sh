#!/usr/bin/env bash
# Checks on a picture of the default clock window (85 x 120, nothing else in
# it) that its date line and its digital time are drawn whole: in each line's
# band (the top and the bottom 20 pixel rows at this size) the ink, every
# pixel not of the band's background colour, keeps off the window's left and
# right edge. A glyph cut by the window's edge has ink in the edge column.
#
#   lines_inside_window.sh WINDOW.png
set -uo pipefail
picture=${1:?usage: lines_inside_window.sh WINDOW.png}
size=$(identify -format '%wx%h' "$picture") || exit 1
[[ "$size" == 85x120 ]] || { echo "FAIL: the window is $size, not the default 85x120" >&2; exit 1; }

# ink_columns TOP: the first and last column with ink among the 20 rows from TOP,
# the background being the band's most frequent colour.
ink_columns() {
    convert "$picture" -crop "85x20+0+$1" +repage txt:- | awk '
        /^[0-9]+,[0-9]+:/ { split($1, at, /[,:]/); x[NR] = at[1]; c[NR] = $3; count[$3]++ }
        END {
            for (colour in count) if (count[colour] > most) { most = count[colour]; back = colour }
            first = -1
            for (i in x) if (c[i] != back) {
                if (first < 0 || x[i] < first) first = x[i]
                if (x[i] > last) last = x[i]
            }
            print first, last
        }'
}

status=0
for band in "date line:0" "digital time:100"; do
    name=${band%%:*} top=${band##*:}
    read -r first last < <(ink_columns "$top")
    if ((first < 0)); then
        echo "FAIL: the $name has no ink at all" >&2; status=1
    elif ((first == 0 || last == 84)); then
        echo "FAIL: the $name is cut by the window's edge: its ink spans columns $first to $last of 0 to 84" >&2
        status=1
    else
        echo "ok: the $name lies inside the window: ink in columns $first to $last of 0 to 84"
    fi
done
exit $status
