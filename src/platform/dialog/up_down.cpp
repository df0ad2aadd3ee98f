/*
 * Steps start from the buddy's text, and pairing rests on adjacency in the template. UpDownOf asks
 * BuddyOf about the next control, so both directions agree.
 */
#include "platform/dialog/up_down.h"

#include <algorithm>
#include <cstdint>

#include "platform/dialog/dialog.h"

int SteppedPosition(std::string_view buddyText, UpDownRange range, int delta) {
    // 64 bits: a step from the largest number must not wrap round.
    const std::int64_t stepped = std::int64_t{ParseDialogInt(buddyText, true)} + delta;
    // Typed text may lie outside the range: "250" stepped by -1 in 0 to 100 gives 100.
    return static_cast<int>(std::clamp<std::int64_t>(stepped, range.low, range.high));
}

int BuddyOf(const DialogTemplate& dialog, int index) {
    if (index <= 0 || dialog.controls[index].kind != ControlKind::UpDown) return -1;
    return dialog.controls[index - 1].kind == ControlKind::Edit ? index - 1 : -1;
}

int UpDownOf(const DialogTemplate& dialog, int index) {
    const int next = index + 1;
    if (next >= static_cast<int>(dialog.controls.size())) return -1;
    return BuddyOf(dialog, next) == index ? next : -1;
}
