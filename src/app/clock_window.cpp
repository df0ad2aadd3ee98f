#include "app/clock_window.h"

#include <string>

#include "app/commands.h"
#include "app/placement.h"
#include "app/status_announce.h"
#include "app/tray.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "config/settings_trouble.h"
#include "events/tick.h"
#include "events/tick_state.h"
#include "face/digital.h"
#include "face/hands.h"
#include "face/layout.h"
#include "face/readout.h"
#include "platform/platform.h"
#include "res/context_menu.h"

Window* hwndMain = nullptr;

namespace {

// The settings file's failures are told by a box of their own, once the
// message loop runs: a load fails inside the window's creation, a save in
// the middle of a move. A notice is taken before its box opens, so a move
// behind the box posts nothing more for it.
void PostSettingsNotices(Window& window) {
    if (SettingsNoticeWaiting()) window.PostMessage(WM_SETTINGSNOTICE, 0, 0);
}

void ShowSettingsNotices(Window& window) {
    while (const auto text = TakeSettingsNotice())
        TheModal().MessageBox(&window, *text, kSettingsNoticeCaption, MessageIcon::Warning);
}

void SaveRect(Window& window) {
    SaveWindowRect(window, Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize,
                   Settings.yWindowSize);
    NoteWindowPlace();
    PostSettingsNotices(window);
}

void OnCreate(Window& window) {
    LoadSettings(window);
    window.SetBackgroundColor(Settings.nColorBack);
    BuildSecondTips();
    ClampWindowIntoWorkArea();
    PlaceClockWindow(window);
    if (Settings.fRoundWindow == 1) MakeRoundWindow(window);
    BuildTimeFormat();
    PostSettingsNotices(window);
}

void OnDestroy(Window& window) {
    SaveSettings();
    StopDeferredRectWrites(window);
    window.KillTimer(1);
    // Ends RunMessageLoop in ZentilMain, so it comes after the settings are saved and the tick
    // timer is stopped.
    TheDesktop().PostQuitMessage(0);
}

void OnSize(Window& window, WPARAM kind, LPARAM size) {
    // The window manager's size fills the face, but the file keeps the person's.
    if (kind == SIZE_MAXIMIZED) {
        ComputeFaceLayout(LoWord(size), HiWord(size));
        return;
    }
    SaveRect(window);
    ComputeFaceLayout(LoWord(size), HiWord(size));
    ClampWindowVertically(window);
    SaveRect(window);
}

void OnPaint(Window& window) {
    const auto surface = window.BeginPaint();
    // Only a paint that comes before start-up's first time sample has nothing to draw.
    if (surface && ptmNow) PaintFace(*surface, *ptmNow);
}

LRESULT OnHitTest(Window& window, WPARAM wParam, LPARAM lParam) {
    const LRESULT hit = window.DefWindowProc(WM_NCHITTEST, wParam, lParam);
    // Reporting the face as a caption while the left button is down lets the window system drag
    // the window by it. Without the button it stays client area, so WM_MOUSEMOVE and
    // WM_RBUTTONDOWN still arrive.
    if (hit == HTCLIENT && TheDesktop().IsKeyDown(VK_LBUTTON)) return HTCAPTION;
    return hit;
}

LRESULT OnGetObject(LPARAM lParam) {
    // Before start-up's first time sample nothing is drawn, and nothing is told.
    *reinterpret_cast<std::string*>(lParam) = ptmNow ? ClockReadout(*ptmNow) : std::string();
    return 1;
}

void OnMinMaxInfo(LPARAM lParam) {
    auto* info = reinterpret_cast<MinMaxInfo*>(lParam);
    const Point size = MinTrackSize();
    info->ptMinTrackSize = {size.x, size.y};
}

void MenuAtPointer(Window& window, LPARAM clientPoint) {
    // The halves are read as signed words: 0xFFF6 is -10, a point left of or above the client
    // area, not 65526.
    const Point at = window.ClientToScreen({SignedLoWord(clientPoint), SignedHiWord(clientPoint)});
    TheModal().TrackPopupMenu(window, ContextMenu(), MenuAlign::TopLeft, at.x, at.y);
    window.InvalidateRect();
}

}  // namespace

LRESULT ClockWndProc(Window& window, unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        return 0;
    case WM_DESTROY:
        OnDestroy(window);
        return 0;
    case WM_MOVE:
        SaveRect(window);
        return 0;
    case WM_SIZE:
        OnSize(window, wParam, lParam);
        return 0;
    case WM_PAINT:
        OnPaint(window);
        return 0;
    case WM_QUERYENDSESSION:
        window.SendMessage(WM_CLOSE, 0, 0);
        return 1;
    case WM_WININICHANGE:
    case WM_DISPLAYCHANGE:
        RescaleClockWindow(window);
        return window.DefWindowProc(message, wParam, lParam);
    case WM_SYSKEYDOWN:
        if (wParam == VK_F10 && TheDesktop().IsKeyDown(VK_SHIFT)) {
            window.SendMessage(WM_RBUTTONDOWN, 0, 0);
            return 0;
        }
        return window.DefWindowProc(message, wParam, lParam);
    case WM_GETMINMAXINFO:
        OnMinMaxInfo(lParam);
        return 0;
    case WM_GETOBJECT:
        return OnGetObject(lParam);
    case WM_NCHITTEST:
        return OnHitTest(window, wParam, lParam);
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        if (RunMenuCommand(window, wParam)) return 0;
        return window.DefWindowProc(message, wParam, lParam);
    case WM_TIMER:
        if (wParam == kRectWriteTimer) {
            WriteDeferredWindowRect(window);
            PostSettingsNotices(window);
        } else {
            ClockTick(window);
            AnnounceChanges(tNow);  // what a dialog or the tick changed, told to the bus and the tooltip
        }
        return 0;
    case WM_MOUSEMOVE:
        EscapeFromPointer(window, wParam);
        return 0;
    case WM_RBUTTONDOWN:
        MenuAtPointer(window, lParam);
        return 0;
    case WM_SETTINGSNOTICE:
        ShowSettingsNotices(window);
        return 0;
    case WM_TRAYNOTIFY:
        return TrayNotification(window, wParam, lParam);
    case WM_TRAYMENU:
    case WM_TRAYMENU_POSTED:
        return TrayMenuRequest(window, ContextMenu(), message, wParam, lParam);
    default:
        return window.DefWindowProc(message, wParam, lParam);
    }
}
