// The horizontal scroll bar's rules, common to every host. A scroll bar
// never moves itself: it tells the procedure what the user did (WM_HSCROLL
// with a scroll code) and shows the position the procedure sets.
#pragma once

// Where a scroll bar's positions lie, low <= high; until a procedure sets one, 0 to 100.
struct ScrollRange {
    int low = 0;
    int high = 100;
};

// The keys that move a focused scroll bar (or a list box's selection). On a
// scroll bar each press gives one scroll code, and letting the key go gives
// SB_ENDSCROLL.
enum class MoveKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };

int ScrollCodeOfKey(MoveKey key);

// A thumb dragged to position stays within the range.
int HeldToScrollRange(int position, ScrollRange range);
