#include "platform/qt/window/x11_window_state.h"

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* X11Connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<xcb_atom_t> ReadAtoms(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {atoms, atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
    const Reply<xcb_get_geometry_reply_t> reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                                &std::free);
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A client message about WINDOW to the window manager, through the root.
void SendToWindowManager(xcb_connection_t* c, const xcb_client_message_event_t& event) {
    xcb_send_event(c, 0, RootOf(c, event.window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// The property is what the window manager reads when it maps the window; the
// request to the root is how a mapped window's state changes. A window that was
// just shown may be either, so both are done.
// One or two states (the request carries two at most; second may be none).
void ChangeNetWmState(xcb_connection_t* c, xcb_window_t window, bool add, xcb_atom_t first,
                      xcb_atom_t second = XCB_ATOM_NONE) {
    const xcb_atom_t state = InternAtom(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atoms = ReadAtoms(c, window, state);
    std::erase_if(atoms, [&](xcb_atom_t a) { return a == first || a == second; });
    if (add) atoms.push_back(first);
    if (add && second != XCB_ATOM_NONE) atoms.push_back(second);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = state;
    event.data.data32[0] = add ? 1 : 0;  // _NET_WM_STATE_ADD / _REMOVE
    event.data.data32[1] = first;
    event.data.data32[2] = second;
    event.data.data32[3] = 1;  // from an ordinary application
    SendToWindowManager(c, event);
}

// The native window as it is now (the widget makes one if it has none yet).
// Qt replaces it while showing after a change of the stays-on-top flag, and
// then only the QWindow knows the new one.
xcb_window_t NativeWindowOf(QWidget& widget) {
    widget.winId();
    return static_cast<xcb_window_t>(widget.windowHandle()->winId());
}
}  // namespace

void SetSkipTaskbar(QWidget& window, bool skip) {
    xcb_connection_t* const c = X11Connection();
    if (c == nullptr) return;
    ChangeNetWmState(c, NativeWindowOf(window), skip, InternAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                     InternAtom(c, "_NET_WM_STATE_SKIP_PAGER"));
}

void SetModalState(QWidget& window) {
    xcb_connection_t* const c = X11Connection();
    if (c == nullptr) return;
    ChangeNetWmState(c, NativeWindowOf(window), true, InternAtom(c, "_NET_WM_STATE_MODAL"));
}

bool ActivateNow(QWidget& window) {
    xcb_connection_t* const c = X11Connection();
    if (c == nullptr) return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = NativeWindowOf(window);
    event.type = InternAtom(c, "_NET_ACTIVE_WINDOW");
    // On the user's behalf (as a pager asks): the user's click or key is what
    // moves the keyboard here, and window managers that guard against focus
    // stealing refuse an application's request (kwin_x11).
    event.data.data32[0] = 2;
    // No time: the window manager takes its own present, later than the choice it made itself.
    event.data.data32[1] = XCB_CURRENT_TIME;
    SendToWindowManager(c, event);
    return true;
}

bool StartMoveResize(QWidget& window, QPoint from, int direction) {
    xcb_connection_t* const c = X11Connection();
    if (c == nullptr) return false;
    const xcb_window_t native = NativeWindowOf(window);
    const xcb_atom_t moveResize = InternAtom(c, "_NET_WM_MOVERESIZE");
    const std::vector<xcb_atom_t> supported = ReadAtoms(c, RootOf(c, native), InternAtom(c, "_NET_SUPPORTED"));
    if (std::find(supported.begin(), supported.end(), moveResize) == supported.end()) return false;
    const qreal ratio = window.devicePixelRatioF();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = native;
    event.type = moveResize;
    event.data.data32[0] = static_cast<std::uint32_t>(qRound(from.x() * ratio));
    event.data.data32[1] = static_cast<std::uint32_t>(qRound(from.y() * ratio));
    event.data.data32[2] = static_cast<std::uint32_t>(direction);
    event.data.data32[3] = XCB_BUTTON_INDEX_1;
    event.data.data32[4] = 1;  // from an ordinary application
    // The window manager can take the pointer only once the press's own grab is let go.
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    SendToWindowManager(c, event);
    return true;
}

void CancelMoveResize(QWidget& window) {
    xcb_connection_t* const c = X11Connection();
    if (c == nullptr) return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    // Qt cancels a move itself when a release comes too early, but names the
    // root window in the message, which no window manager acts on.
    event.window = NativeWindowOf(window);
    event.type = InternAtom(c, "_NET_WM_MOVERESIZE");
    event.data.data32[2] = 11;  // _NET_WM_MOVERESIZE_CANCEL
    event.data.data32[4] = 1;   // from an ordinary application
    SendToWindowManager(c, event);
}
