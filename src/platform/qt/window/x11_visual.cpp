/*
 * Finds how the default X screen packs red, green and blue into a pixel. The connection is
 * borrowed from Qt; the display string picks a screen, and that screen's root visual id is looked
 * up among its depths to get the masks.
 */
#include "platform/qt/window/x11_visual.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {
// The screen $DISPLAY names (the first when it names none or one beyond the last).
const xcb_screen_t* DefaultScreen(xcb_connection_t* c) {
    int number = 0;
    char* host = nullptr;
    int display = 0;
    // Zero means the parse failed. With ":0.1" number is 1 and the loop returns the second screen;
    // if there is only one, it ends and first is returned.
    if (xcb_parse_display(nullptr, &host, &display, &number) == 0) number = 0;
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    const xcb_screen_t* first = screens.rem > 0 ? screens.data : nullptr;
    for (int i = 0; screens.rem > 0; xcb_screen_next(&screens), ++i)
        if (i == number) return screens.data;
    return first;
}

const xcb_visualtype_t* VisualOf(const xcb_screen_t* screen, xcb_visualid_t id) {
    // The server lists visuals grouped by depth, so both levels are walked to find the id.
    for (xcb_depth_iterator_t depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0;
         xcb_depth_next(&depths)) {
        for (xcb_visualtype_iterator_t visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals))
            if (visuals.data->visual_id == id) return visuals.data;
    }
    return nullptr;
}
}  // namespace

std::optional<ChannelMasks> X11ScreenMasks() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c == nullptr) return std::nullopt;
    const xcb_screen_t* screen = DefaultScreen(c);
    const xcb_visualtype_t* visual = screen ? VisualOf(screen, screen->root_visual) : nullptr;
    // In other classes a pixel is a colormap index, so masks would not describe it.
    if (visual == nullptr || (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
                              visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR))
        return std::nullopt;
    return ChannelMasks{visual->red_mask, visual->green_mask, visual->blue_mask};
}
