#include "platform/qt/timer/qt_clock.h"

#include <QGuiApplication>
#include <QWidget>
#include <chrono>
#include <thread>

QtClock::QtClock(std::function<void()> flushDrawing) : flushDrawing_(std::move(flushDrawing)) {}

// The precise wall clock rather than time(), which reads the kernel's coarse
// clock: that one turns to the new second up to a scheduler tick (4 ms, more
// on a busy machine) late, and the window timer places the first tick of each
// second just 1 ms after the second begins.
std::time_t QtClock::Time() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

void QtClock::Sleep(int milliseconds) {
    if (flushDrawing_) flushDrawing_();
    // A real block, not an event loop: no tick or paint may run meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void QtClock::FlushToScreen(QWidget& widget) {
    widget.repaint();
    QGuiApplication::sync();
    // The repaint used up the pending update: what the caller draws after
    // the wait (the flash undone) must reach the screen with the next paint.
    widget.update();
}
