/*
 * Opens the context menu for the tray icon in two steps: a button press over the icon posts a
 * second message, and that one runs the menu. Both steps end in DefWindowProc.
 */
#include "app/tray.h"

LRESULT TrayNotification(Window& window, WPARAM wParam, LPARAM lParam) {
    if (lParam == WM_LBUTTONDOWN || lParam == WM_RBUTTONDOWN) window.PostMessage(WM_TRAYMENU_POSTED, wParam, lParam);
    return window.DefWindowProc(WM_TRAYNOTIFY, wParam, lParam);
}

LRESULT TrayMenuRequest(Window& window, const Menu& menu, unsigned message, WPARAM wParam, LPARAM lParam) {
    // Read when the request is handled, so the menu opens where the pointer is by then.
    const Point cursor = TheDesktop().GetCursorPos();
    // Comes before the menu because a popup menu of a background window may stay open when the
    // user clicks elsewhere.
    window.SetForegroundWindow();
    TheModal().TrackPopupMenu(window, menu, MenuAlign::BottomRight, cursor.x, cursor.y);
    return window.DefWindowProc(message, wParam, lParam);
}
