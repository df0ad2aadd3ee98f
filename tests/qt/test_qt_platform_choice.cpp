// Which Qt platform the clock asks for: X11 on a Wayland session that offers
// it, never against the user's own choice.
#include <gtest/gtest.h>

#include "platform/qt/qt_platform_choice.h"

namespace {
struct Session {
    const char* qpa;
    const char* wayland;
    const char* sessionType;
    const char* display;
    const char* expected;
};

class PlatformChoice : public testing::TestWithParam<Session> {};

TEST_P(PlatformChoice, PrefersX11OnlyWhereWaylandAlsoOffersIt) {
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
                    Session{nullptr, "wayland-0", "wayland", nullptr, ""},     // no XWayland: leave it to Qt
                    Session{nullptr, "wayland-0", "wayland", "", ""},
                    Session{nullptr, nullptr, "x11", ":0", ""},                // plain X11 session
                    Session{nullptr, nullptr, nullptr, nullptr, ""}));
}  // namespace
