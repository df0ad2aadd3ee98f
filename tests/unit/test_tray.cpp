// The tray icon's notifications: a press posts the menu request, the request
// runs the menu at the cursor with its bottom-right corner there.
#include <gtest/gtest.h>

#include "app/tray.h"
#include "support/scripted_platform.h"

namespace {
// The window needs a procedure, but these tests call the tray functions directly, so everything is
// left to the default handling.
LRESULT Ignore(Window& w, unsigned m, WPARAM wp, LPARAM lp) { return w.DefWindowProc(m, wp, lp); }

const Menu kMenu = {{"&Timer...", 40002}, {nullptr, 0}, {"E&xit", 40011}};

class TrayMessages : public testing::Test {
protected:
    ScriptedPlatform p;
    // Members are built in order, so p must stay above: the window is made on its desktop, and
    // what is posted to it is read from p.desktop.queue.
    Window* window = TheDesktop().CreateClockWindow(Ignore, false);
};

TEST_F(TrayMessages, ButtonPressesPostTheMenuRequestWithTheSameParameters) {
    for (const LPARAM press : {LPARAM{WM_LBUTTONDOWN}, LPARAM{WM_RBUTTONDOWN}}) {
        // Emptied for each press, so the size of 1 counts this press alone.
        p.desktop.queue.clear();
        TrayNotification(*window, 1, press);
        ASSERT_EQ(p.desktop.queue.size(), 1u) << press;
        EXPECT_EQ(p.desktop.queue.front().message, WM_USER + 2);
        EXPECT_EQ(p.desktop.queue.front().wParam, WPARAM{1});
        EXPECT_EQ(p.desktop.queue.front().lParam, press);
    }
    EXPECT_TRUE(p.modal.menus.empty()) << "the menu must not open inside the notification";
}

TEST_F(TrayMessages, OtherMouseActivityDoesNothing) {
    // A click also sends a button-up. If that posted a request too, one click would open the menu
    // twice.
    for (const LPARAM other : {LPARAM{WM_MOUSEMOVE}, LPARAM{WM_LBUTTONUP}, LPARAM{WM_RBUTTONUP},
                               LPARAM{WM_LBUTTONDBLCLK}}) {
        TrayNotification(*window, 1, other);
    }
    EXPECT_TRUE(p.desktop.queue.empty());
    EXPECT_TRUE(p.modal.menus.empty());
}

TEST_F(TrayMessages, RequestOpensTheMenuBottomRightAtTheCursorInTheForeground) {
    auto& scripted = *p.desktop.window;
    p.desktop.cursor = {1000, 735};
    // The foreground count is sampled inside the menu callback, because afterwards it could not
    // tell which came first. -1 means that the menu never opened.
    int foregroundWhenOpen = -1;
    p.modal.chooseFromMenu = [&](const ScriptedModal::MenuRun&) {
        foregroundWhenOpen = scripted.foregrounds;
        return 40002;
    };
    // Both request numbers must open the menu, though TrayNotification itself posts WM_USER + 2.
    for (const unsigned request : {WM_USER + 1, WM_USER + 2}) {
        p.modal.menus.clear();
        p.desktop.queue.clear();
        TrayMenuRequest(*window, kMenu, request, 1, WM_RBUTTONDOWN);
        ASSERT_EQ(p.modal.menus.size(), 1u);
        EXPECT_EQ(p.modal.menus[0].align, MenuAlign::BottomRight);
        EXPECT_EQ(p.modal.menus[0].x, 1000);
        EXPECT_EQ(p.modal.menus[0].y, 735);
        EXPECT_EQ(p.modal.menus[0].menu.size(), kMenu.size());
        EXPECT_GE(foregroundWhenOpen, 1) << "foreground before the menu runs";
        // The chosen item arrives as a command, exactly as from the window's own menu.
        ASSERT_EQ(p.desktop.queue.size(), 1u);
        EXPECT_EQ(p.desktop.queue.front().message, unsigned{WM_COMMAND});
        EXPECT_EQ(p.desktop.queue.front().wParam, WPARAM{40002});
    }
}

TEST_F(TrayMessages, PressThroughTheQueueOpensTheMenuOnce) {
    TrayNotification(*window, 1, WM_LBUTTONDOWN);
    // What the window procedure does with the posted request.
    const auto posted = p.desktop.queue.front();
    p.desktop.queue.clear();
    TrayMenuRequest(*window, kMenu, posted.message, posted.wParam, posted.lParam);
    EXPECT_EQ(p.modal.menus.size(), 1u);
    EXPECT_TRUE(p.desktop.queue.empty()) << "dismissed: no command";
}
}  // namespace
