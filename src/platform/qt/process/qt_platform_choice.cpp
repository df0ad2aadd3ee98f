/*
 * Settles from the environment and the command line, before Qt starts, whether a display can be
 * opened and which platform Qt is asked for. ChooseQtPlatform writes its decision back into
 * QT_QPA_PLATFORM, so RequestedQtPlatform reports that decision only when it is called afterwards.
 */
#include "platform/qt/process/qt_platform_choice.h"

#include <cstdlib>
#include <cstring>

namespace {
bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }
}  // namespace

bool DisplayAvailable(int argc, char** argv) {
    if (IsSet(std::getenv("QT_QPA_PLATFORM")) || IsSet(std::getenv("DISPLAY")) ||
        IsSet(std::getenv("WAYLAND_DISPLAY")))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "-display") == 0) return true;
    return false;
}

std::string PreferredQtPlatform(const char* qpaPlatform, const char* waylandDisplay, const char* sessionType,
                                const char* x11Display) {
    if (IsSet(qpaPlatform)) return {};
    // Without DISPLAY, WAYLAND_DISPLAY "wayland-0" gives "wayland"; with DISPLAY ":0" as well, the
    // lines below give "xcb".
    if (!IsSet(x11Display)) return IsSet(waylandDisplay) ? "wayland" : std::string{};
    const bool wayland = IsSet(waylandDisplay) || (sessionType != nullptr && std::strcmp(sessionType, "wayland") == 0);
    return wayland ? "xcb" : std::string{};
}

void ChooseQtPlatform() {
    const std::string platform = PreferredQtPlatform(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                                                     std::getenv("XDG_SESSION_TYPE"), std::getenv("DISPLAY"));
    if (!platform.empty()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

std::string RequestedQtPlatform(int argc, char** argv) {
    // The bound leaves out a -platform that is the last argument, since no value follows it; the
    // variable then decides.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0) return argv[i + 1];
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    return IsSet(qpa) ? qpa : std::string{};
}
