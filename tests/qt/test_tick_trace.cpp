// The tick trace (offscreen): a tick that draws leaves one line, with the
// second it drew, once its drawing has been shown; a full paint or a tick
// that draws nothing leaves none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/process/qt_desktop.h"
#include "platform/qt/window/qt_window.h"
#include "support/scripted_platform.h"

namespace {

bool gTickDraws = false;

LRESULT TickProc(Window& w, unsigned m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_PAINT:
        w.BeginPaint();
        return 0;
    case WM_TIMER:
        if (gTickDraws) w.GetDC()->Ellipse(2, 2, 6, 6);
        return 0;
    default:
        return w.DefWindowProc(m, wp, lp);
    }
}

void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::vector<std::string> Lines(const QString& path) {
    std::ifstream in(path.toStdString());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

long long NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

TEST(TickTrace, OnlyTicksThatDrawAreTracedWithTheirSecondOnceShown) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ticks");
    // Read once, at the first check: set before anything is traced.
    setenv("ZENTIL_TRACE_TICKS", path.toLocal8Bit().constData(), 1);
    int argc = 1;
    char name[] = "zentil-test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ScriptedPlatform platform;
    platform.clock.now = 1797736205;
    QtDesktop desktop;
    InstallDesktop(&desktop);
    Window* window = desktop.CreateClockWindow(TickProc, true);
    Settle();

    // The first paint and an idle tick draw nothing a tick is traced for.
    window->InvalidateRect();
    window->SendMessage(WM_TIMER, 1, 0);
    Settle();
    EXPECT_TRUE(Lines(path).empty());

    gTickDraws = true;
    const long long before = NowUs();
    window->SendMessage(WM_TIMER, 1, 0);
    EXPECT_TRUE(Lines(path).empty()) << "traced before it was shown";
    Settle();
    const std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 1u);
    long long second = 0, shownUs = 0;
    ASSERT_EQ(std::sscanf(lines[0].c_str(), "%lld %lld", &second, &shownUs), 2) << lines[0];
    EXPECT_EQ(second, 1797736205);
    EXPECT_GE(shownUs, before);
    EXPECT_LE(shownUs, NowUs());

    InstallDesktop(nullptr);
}
