// A person changing every control of a dialog that can be changed: each
// enabled edit box typed into, each check box clicked, each radio button
// clicked, so that every group ends on another button than it started on.
// Push buttons, list boxes, scroll bars and up-down arrows are left alone;
// a test works those that matter itself.
#pragma once

#include <set>

#include "support/scripted_dialog.h"

// Edits get the number seed as their text (a valid hour, minute, size and
// separator alike for seeds 1 to 9). A control enabled by another one's
// change is worked as well. Controls whose ID is in skip are left alone.
void ChangeEveryControl(ScriptedDialog& dialog, int seed, const std::set<int>& skip = {});
