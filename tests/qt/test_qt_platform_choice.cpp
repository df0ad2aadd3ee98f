// Which Qt platform the clock asks for: X11 on a Wayland session that offers
// it, Wayland where it is all there is, never against the user's own choice;
// and whether there is any to open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/process/qt_platform_choice.h"

namespace {
struct Session {
    const char* qpa;
    const char* wayland;
    const char* sessionType;
    const char* display;
    const char* expected;
};

class PlatformChoice : public testing::TestWithParam<Session> {};

TEST_P(PlatformChoice, PrefersX11WhereWaylandAlsoOffersItAndWaylandWhereItIsAlone) {
    const Session& s = GetParam();
    EXPECT_EQ(PreferredQtPlatform(s.qpa, s.wayland, s.sessionType, s.display), s.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoice,
    testing::Values(Session{nullptr, "wayland-0", "wayland", ":0", "xcb"},
                    Session{nullptr, "wayland-0", nullptr, ":1", "xcb"},
                    Session{nullptr, nullptr, "wayland", ":0", "xcb"},
                    Session{"", "wayland-0", "wayland", ":0", "xcb"},          // empty counts as unset
                    Session{"wayland", "wayland-0", "wayland", ":0", ""},      // the user's choice stands
                    Session{"offscreen", nullptr, nullptr, ":0", ""},
                    Session{nullptr, "wayland-0", "wayland", nullptr, "wayland"},  // Wayland alone
                    Session{nullptr, "wayland-0", nullptr, nullptr, "wayland"},    // Qt would try X11 here
                    Session{nullptr, "wayland-0", "wayland", "", "wayland"},
                    Session{nullptr, nullptr, "wayland", nullptr, ""},  // no socket named: leave it to Qt
                    Session{nullptr, nullptr, "x11", ":0", ""},                // plain X11 session
                    Session{nullptr, nullptr, nullptr, nullptr, ""}));

void SetOrUnset(const char* name, const char* value) {
    if (value != nullptr)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

TEST(DisplayAvailable, NeedsADisplayVariableOrAPlatformArgument) {
    struct Case {
        const char* qpa;
        const char* display;
        const char* wayland;
        std::vector<std::string> args;
        bool available;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, {}, false},
        {"", "", "", {}, false},  // empty counts as unset
        {nullptr, ":0", nullptr, {}, true},
        {nullptr, nullptr, "wayland-0", {}, true},
        {"offscreen", nullptr, nullptr, {}, true},
        {nullptr, nullptr, nullptr, {"-display", ":3"}, true},
        {nullptr, nullptr, nullptr, {"-platform", "xcb"}, true},
        {nullptr, nullptr, nullptr, {"--display"}, false},
        {nullptr, nullptr, nullptr, {"--version"}, false},
    };
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    const std::string savedQpa = qpa != nullptr ? qpa : "";
    for (const Case& c : cases) {
        SetOrUnset("QT_QPA_PLATFORM", c.qpa);
        SetOrUnset("DISPLAY", c.display);
        SetOrUnset("WAYLAND_DISPLAY", c.wayland);
        std::vector<char*> argv{const_cast<char*>("zentil")};
        for (const std::string& arg : c.args) argv.push_back(const_cast<char*>(arg.c_str()));
        EXPECT_EQ(DisplayAvailable(static_cast<int>(argv.size()), argv.data()), c.available)
            << (c.args.empty() ? "no arguments" : c.args[0]);
    }
    SetOrUnset("QT_QPA_PLATFORM", qpa != nullptr ? savedQpa.c_str() : nullptr);
}
}  // namespace
