// What the clock window and a dialog have in common: either can own a
// message box or a dialog, be repainted, and be sent a message.
#pragma once

#include "platform/messages.h"

class WindowHandle {
public:
    virtual ~WindowHandle() = default;

    // Calls the window's or dialog's procedure at once and returns its result.
    virtual LRESULT SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) = 0;
    // Whole client area, erased first; one paint follows later.
    virtual void InvalidateRect() = 0;
    // The window that owns this one: a dialog's owner; null for the clock window.
    virtual WindowHandle* GetOwner() const = 0;
};
