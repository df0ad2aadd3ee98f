// The clock window's procedure: creation and destruction, painting, size and
// move bookkeeping, the tick, dragging by the face, the context menu and its
// commands.
#pragma once

#include "platform/window.h"

// The clock window, from its creation at start-up to the end of the program.
extern Window* hwndMain;

LRESULT ClockWndProc(Window& window, unsigned message, WPARAM wParam, LPARAM lParam);
