#include "platform/qt/process/qt_xwayland_input.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <xcb/xcb.h>

#include "platform/qt/process/qt_platform_choice.h"

bool X11ServerIsXwayland(const char* display) {
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(display, nullptr),
                                                                         &xcb_disconnect);
    if (xcb_connection_has_error(c.get())) return false;
    // Xwayland names itself by an extension of its own, where it does.
    static const char kName[] = "XWAYLAND";
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(c.get(), xcb_query_extension(c.get(), sizeof kName - 1, kName), nullptr),
        &std::free);
    return reply && reply->present;
}

void TakeCoreInputOnXwayland(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("QT_XCB_NO_XI2")) return;
    const std::string platform = RequestedQtPlatform(argc, argv);
    if (!platform.empty() && platform.rfind("xcb", 0) != 0) return;
    const char* display = nullptr;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0) display = argv[i + 1];
    // A session with Wayland beside X11 runs X11 clients on Xwayland; an X
    // server that names itself so (Debian 13's Xwayland, not 12's) is one anyway.
    const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                                qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (waylandSession || X11ServerIsXwayland(display)) qputenv("QT_XCB_NO_XI2", "1");
}
