// The context menu's commands, as WM_COMMAND and WM_SYSCOMMAND carry them.
#pragma once

#include "platform/window.h"

// Runs the command whose identifier is the whole word parameter; false when
// it names none (a notification code in the upper half matches nothing).
bool RunMenuCommand(Window& window, WPARAM command);

// The About box's text; its first line names the program and its version.
const char* AboutText();
