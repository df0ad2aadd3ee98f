// The move and the resize a left press on the clock window's face or frame
// begins: asked of the window manager once the pointer moves with the button
// held, or, where it offers no move, dragged by hand.
#pragma once

#include <QPoint>
#include <Qt>
#include <functional>
#include <utility>

#include "platform/messages.h"

class QWidget;

class PointerGesture {
public:
    // beforeResize runs just before a resize is asked of the window manager.
    PointerGesture(QWidget& window, std::function<void()> beforeResize)
        : window_(window), beforeResize_(std::move(beforeResize)) {}

    // A left press where the window's hit test answered hit. True when it
    // begins a move (HTCAPTION) or a resize (a frame edge): the press is the
    // gesture's, not the program's.
    bool Press(LRESULT hit, QPoint global);
    // Pointer motion; true when the gesture took it.
    bool Move(QPoint global, Qt::MouseButtons buttons);
    // The left release; true when it ended a gesture, which the program is
    // not told of.
    bool Release();
    // From a resize asked of the window manager to the next left press: the
    // sizes it gives the window meanwhile are the person's.
    bool ResizeAsked() const { return resizeAsked_; }

private:
    void Begin(QPoint now);

    QWidget& window_;
    std::function<void()> beforeResize_;
    // The move or resize that a press began, not asked of the window manager
    // yet; HTNOWHERE when none.
    LRESULT pending_ = HTNOWHERE;
    QPoint press_;
    bool dragging_ = false;  // moving by hand where the window manager cannot
    // The last left press asked the window manager to move or resize the
    // window; a release that still reaches the window came before it took
    // the pointer.
    bool windowManagerAsked_ = false;
    bool resizeAsked_ = false;
    QPoint dragOffset_;
};
