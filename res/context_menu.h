// Menu 109: the clock window's context menu, and its command identifiers.
#pragma once

#include "platform/platform.h"

enum : int {
    IDM_TIMER = 40002,
    IDM_ALARM = 40003,
    IDM_SIGNAL = 40004,
    IDM_COLOR = 40008,
    IDM_ABOUT = 40009,
    IDM_EXIT = 40011,
    IDM_STYLE = 40013,
};

// The one pop-up of menu 109, top to bottom.
const Menu& ContextMenu();
