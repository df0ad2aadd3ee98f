// The clock window's procedure: creation and destruction, painting, size and
// move bookkeeping, the tick, dragging by the face, the context menu and its
// commands.
#pragma once

#include "platform/messages.h"
#include "platform/window.h"

// The clock window, from its creation at start-up to the end of the program.
extern Window* hwndMain;

// Posted to itself when the settings file failed in a way not told yet: it
// shows the box (settings_trouble.h).
inline constexpr unsigned WM_SETTINGSNOTICE = WM_USER + 3;

LRESULT ClockWndProc(Window& window, unsigned message, WPARAM wParam, LPARAM lParam);
