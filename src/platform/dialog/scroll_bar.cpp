/*
 * Maps keys to scroll codes and clamps thumb positions, without any state; vertical keys share the
 * codes of the horizontal ones.
 */
#include "platform/dialog/scroll_bar.h"

#include <algorithm>

#include "platform/messages.h"

int ScrollCodeOfKey(MoveKey key) {
    switch (key) {
    case MoveKey::Left:
    case MoveKey::Up: return SB_LINELEFT;
    case MoveKey::Right:
    case MoveKey::Down: return SB_LINERIGHT;
    case MoveKey::PageUp: return SB_PAGELEFT;
    case MoveKey::PageDown: return SB_PAGERIGHT;
    case MoveKey::Home: return SB_LEFT;
    case MoveKey::End: return SB_RIGHT;
    }
    return SB_ENDSCROLL;
}

// std::clamp is undefined when low exceeds high.
int HeldToScrollRange(int position, ScrollRange range) { return std::clamp(position, range.low, range.high); }
