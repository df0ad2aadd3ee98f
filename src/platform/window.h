// The clock window as the program sees it. Every message reaches the
// program's window procedure; the operations below mirror what the program
// asks of the window system.
#pragma once

#include <memory>
#include <string>

#include "platform/messages.h"
#include "platform/surface.h"
#include "platform/types.h"
#include "platform/window_handle.h"

class Window;

using WndProc = LRESULT (*)(Window& window, unsigned message, WPARAM wParam, LPARAM lParam);

enum class Band { TopMost, NotTopMost };

class Window : public WindowHandle {
public:
    // The clock window has no owner.
    WindowHandle* GetOwner() const override { return nullptr; }

    // Queues the message; the message loop delivers it later.
    virtual void PostMessage(unsigned message, WPARAM wParam, LPARAM lParam) = 0;
    // The window system's own handling of a message the program does not handle.
    virtual LRESULT DefWindowProc(unsigned message, WPARAM wParam, LPARAM lParam) = 0;

    // Both deliver WM_MOVE, and WM_SIZE when the size changes, before they return.
    virtual void SetWindowPos(Band band, int x, int y, int cx, int cy) = 0;
    virtual void MoveWindow(int x, int y, int cx, int cy) = 0;
    virtual Rect GetWindowRect() const = 0;  // outer rectangle, screen pixels
    // False where the window system tells no window where it is on the screen
    // (a Wayland compositor): the left and top of GetWindowRect are then made
    // up, and moving the window does not move it.
    virtual bool KnowsPosition() const = 0;
    virtual Point ClientToScreen(Point client) const = 0;

    // Round style: no sizing frame. Rectangular style: edges can be dragged.
    virtual void SetSizingFrame(bool resizable) = 0;
    // Drawing and mouse input limited to the ellipse inscribed in (0,0)-(cx,cy),
    // window coordinates; or no region at all.
    virtual void SetEllipticRegion(int cx, int cy) = 0;
    virtual void ClearRegion() = 0;
    virtual void SetTaskbarButton(bool shown) = 0;

    // The class background brush that erases the client area before a full paint.
    virtual void SetBackgroundColor(COLORREF color) = 0;
    virtual COLORREF GetNearestColor(COLORREF color) const = 0;

    virtual void ShowNoActivate() = 0;
    virtual void UpdateWindow() = 0;
    virtual void SetForegroundWindow() = 0;
    virtual void DestroyWindow() = 0;

    // Inside WM_PAINT: a surface whose client area is already erased.
    virtual std::unique_ptr<Surface> BeginPaint() = 0;
    // Outside painting: a surface on the client area as it stands.
    virtual std::unique_ptr<Surface> GetDC() = 0;

    // A WM_TIMER with this identifier about every period; false when refused.
    // A period that divides a second closely may be locked to the wall
    // clock's seconds, and then only the ticks that see a new second need
    // reach the window: any other would find the second unchanged.
    virtual bool SetTimer(int id, int periodMs) = 0;
    virtual void KillTimer(int id) = 0;
};
