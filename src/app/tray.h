// The tray icon's messages in the clock window's procedure. The icon itself is
// the Desktop's (AddTrayIcon, DeleteTrayIcon); it reports mouse activity over it
// as WM_USER with the icon's identifier and the mouse message.
#pragma once

#include "platform/messages.h"
#include "platform/platform.h"

constexpr unsigned WM_TRAYNOTIFY = WM_USER;
// Both open the context menu at the cursor; the program itself posts only the second.
constexpr unsigned WM_TRAYMENU = WM_USER + 1;
constexpr unsigned WM_TRAYMENU_POSTED = WM_USER + 2;

// WM_USER: a left or right button press over the icon posts WM_USER + 2, so the
// menu opens from the queue and not inside the notification.
LRESULT TrayNotification(Window& window, WPARAM wParam, LPARAM lParam);
// WM_USER + 1 and WM_USER + 2: the window comes to the foreground and the menu
// runs with its bottom-right corner at the cursor.
LRESULT TrayMenuRequest(Window& window, const Menu& menu, unsigned message, WPARAM wParam, LPARAM lParam);
