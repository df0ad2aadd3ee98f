#include "platform/qt/window/qt_pointer_gesture.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "platform/qt/window/x11_window_state.h"

namespace {

Qt::Edges EdgesOf(LRESULT hit) {
    switch (hit) {
    case HTLEFT: return Qt::LeftEdge;
    case HTRIGHT: return Qt::RightEdge;
    case HTTOP: return Qt::TopEdge;
    case HTBOTTOM: return Qt::BottomEdge;
    case HTTOPLEFT: return Qt::TopEdge | Qt::LeftEdge;
    case HTTOPRIGHT: return Qt::TopEdge | Qt::RightEdge;
    case HTBOTTOMLEFT: return Qt::BottomEdge | Qt::LeftEdge;
    case HTBOTTOMRIGHT: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

// The window manager's name for a move (HTCAPTION) or for the frame edge resized.
int MoveResizeDirectionOf(LRESULT hit) {
    switch (hit) {
    case HTTOPLEFT: return 0;
    case HTTOP: return 1;
    case HTTOPRIGHT: return 2;
    case HTRIGHT: return 3;
    case HTBOTTOMRIGHT: return 4;
    case HTBOTTOM: return 5;
    case HTBOTTOMLEFT: return 6;
    case HTLEFT: return 7;
    default: return 8;
    }
}

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace

bool PointerGesture::Press(LRESULT hit, QPoint global) {
    windowManagerAsked_ = false;
    resizeAsked_ = false;
    pending_ = HTNOWHERE;
    if (hit != HTCAPTION && !EdgesOf(hit)) return false;
    // On X11 the window manager is asked to move or resize only once the
    // pointer moves with the button held. Asked at the press, some take the
    // pointer only after a tap's release has come and gone, and carry the
    // window along until the next click, calling off nothing when told to.
    pending_ = hit;
    press_ = global;
    if (!OnX11()) Begin(global);
    return true;
}

void PointerGesture::Begin(QPoint now) {
    const LRESULT hit = std::exchange(pending_, HTNOWHERE);
    const bool resize = EdgesOf(hit) != Qt::Edges{};
    if (resize) beforeResize_();
    if (OnX11())
        // From the press's own place: the window catches up with the pointer.
        windowManagerAsked_ = StartMoveResize(window_, press_, MoveResizeDirectionOf(hit));
    else if (hit == HTCAPTION)
        windowManagerAsked_ = window_.windowHandle()->startSystemMove();
    else
        windowManagerAsked_ = window_.windowHandle()->startSystemResize(EdgesOf(hit));
    resizeAsked_ = resize && windowManagerAsked_;
    if (!windowManagerAsked_ && hit == HTCAPTION) {
        // The window manager offers no move: our own drag follows the pointer.
        dragging_ = true;
        dragOffset_ = press_ - window_.pos();
        window_.move(now - dragOffset_);
    }
}

bool PointerGesture::Move(QPoint global, Qt::MouseButtons buttons) {
    if (pending_ != HTNOWHERE && (buttons & Qt::LeftButton)) {
        Begin(global);
        return true;
    }
    if (dragging_) {
        window_.move(global - dragOffset_);
        return true;
    }
    return false;
}

bool PointerGesture::Release() {
    if (pending_ != HTNOWHERE) {
        // A tap on the face or the frame: nothing was asked, nothing moves.
        pending_ = HTNOWHERE;
        return true;
    }
    if (dragging_) {
        dragging_ = false;
        return true;
    }
    if (windowManagerAsked_) {
        // Released before the window manager took the pointer: it would
        // otherwise start the move now and carry the window along.
        windowManagerAsked_ = false;
        CancelMoveResize(window_);
        return true;
    }
    return false;
}
