// When the clock asks Qt's X11 platform for the core pointer events instead of
// XInput 2: on its way to Xwayland (a Wayland session, Qt's xcb platform asked
// for or its default), never on another platform, never against the user's
// own QT_XCB_NO_XI2, and not where no X server says it is Xwayland.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/process/qt_xwayland_input.h"

namespace {
const char* const kVariables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY",
                                  "QT_XCB_NO_XI2"};

void SetOrUnset(const char* name, const char* value) {
    if (value != nullptr)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

const char* Get(const char* name) { return std::getenv(name); }

TEST(XwaylandInput, CoreEventsOnlyOnTheWayToXwayland) {
    struct Case {
        const char* qpa;
        const char* wayland;
        const char* sessionType;
        const char* display;
        const char* noXi2;  // the user's own, or null
        std::vector<std::string> args;
        const char* expected;  // QT_XCB_NO_XI2 afterwards
    };
    const Case cases[] = {
        {nullptr, "wayland-0", nullptr, nullptr, nullptr, {}, "1"},   // Qt's default, xcb beside Wayland
        {"xcb", "wayland-0", nullptr, nullptr, nullptr, {}, "1"},
        {"", "wayland-0", nullptr, nullptr, nullptr, {}, "1"},         // empty counts as unset
        {nullptr, nullptr, "wayland", nullptr, nullptr, {}, "1"},
        {nullptr, nullptr, nullptr, nullptr, nullptr, {"-platform", "xcb"}, nullptr},  // no Wayland, no server
        {nullptr, "", "x11", ":987654", nullptr, {}, nullptr},         // no server there says Xwayland
        {"wayland", "wayland-0", "wayland", nullptr, nullptr, {}, nullptr},  // not Qt's X11 platform
        {"xcb", "wayland-0", nullptr, nullptr, nullptr, {"-platform", "offscreen"}, nullptr},
        {nullptr, "wayland-0", nullptr, nullptr, "0", {}, "0"},        // the user's own stands
    };
    std::map<std::string, std::string> saved;
    for (const char* name : kVariables)
        if (Get(name) != nullptr) saved[name] = Get(name);
    for (const Case& c : cases) {
        SetOrUnset("QT_QPA_PLATFORM", c.qpa);
        SetOrUnset("WAYLAND_DISPLAY", c.wayland);
        SetOrUnset("XDG_SESSION_TYPE", c.sessionType);
        SetOrUnset("DISPLAY", c.display);
        SetOrUnset("QT_XCB_NO_XI2", c.noXi2);
        std::vector<char*> argv{const_cast<char*>("zentil")};
        for (const std::string& arg : c.args) argv.push_back(const_cast<char*>(arg.c_str()));
        TakeCoreInputOnXwayland(static_cast<int>(argv.size()), argv.data());
        const char* now = Get("QT_XCB_NO_XI2");
        EXPECT_EQ(now != nullptr ? std::string(now) : "unset", c.expected != nullptr ? c.expected : "unset")
            << "QT_QPA_PLATFORM=" << (c.qpa ? c.qpa : "unset") << " WAYLAND_DISPLAY="
            << (c.wayland ? c.wayland : "unset") << " XDG_SESSION_TYPE=" << (c.sessionType ? c.sessionType : "unset")
            << (c.args.empty() ? "" : " " + c.args[0] + " " + c.args[1]);
    }
    for (const char* name : kVariables) {
        const auto it = saved.find(name);
        SetOrUnset(name, it != saved.end() ? it->second.c_str() : nullptr);
    }
}
}  // namespace
