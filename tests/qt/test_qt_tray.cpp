// Where the desktop has no tray the icon is not added, silently, and its
// removal reports that nothing was there. (A tray that comes later is
// tests/e2e/test_tray.sh's.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "platform/qt/process/qt_tray.h"
#include "support/scripted_platform.h"

namespace {
LRESULT Ignore(Window& w, unsigned m, WPARAM wp, LPARAM lp) { return w.DefWindowProc(m, wp, lp); }

TEST(QtTrayIcon, NoTrayMeansNoIcon) {
    int argc = 1;
    char arg0[8] = "test";
    char* argv[1] = {arg0};
    QApplication app{argc, argv};  // offscreen: no tray host
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    ScriptedPlatform p;
    Window* window = TheDesktop().CreateClockWindow(Ignore, false);
    QPixmap image(16, 16);
    image.fill(Qt::red);
    QtTrayIcon tray;
    EXPECT_FALSE(tray.Add(*window, QIcon(image), Menu{{"E&xit", 40001}}));
    EXPECT_FALSE(tray.Remove());
}
}  // namespace
