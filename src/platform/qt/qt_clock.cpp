#include "platform/qt/qt_clock.h"

#include <QGuiApplication>
#include <QWidget>
#include <chrono>
#include <thread>

QtClock::QtClock(std::function<void()> flushDrawing) : flushDrawing_(std::move(flushDrawing)) {}

std::time_t QtClock::Time() { return std::time(nullptr); }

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
