// The up-down control: two arrows that step the number in its buddy, the
// edit just before it in the template. The position lives in the buddy's
// text, so whatever was typed there is where the next step starts; the
// buddy itself accepts any text.
#pragma once

#include <string_view>

#include "platform/dialog/dialog_template.h"

// Where steps stop, low <= high; until a procedure sets one, 0 to 100.
struct UpDownRange {
    int low = 0;
    int high = 100;
};

// The position after a step of delta (+1 up, -1 down): the buddy's number
// (ParseDialogInt, signed: no number reads 0) plus delta, held to the range.
int SteppedPosition(std::string_view buddyText, UpDownRange range, int delta);

// The template index of the buddy of the up-down control at index; -1 when
// the control before it is not an edit.
int BuddyOf(const DialogTemplate& dialog, int index);
// The template index of the up-down control that steps the edit at index; -1 for none.
int UpDownOf(const DialogTemplate& dialog, int index);
