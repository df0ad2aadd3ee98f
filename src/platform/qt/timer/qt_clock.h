// The real seconds source and the blocking wait.
#pragma once

#include <functional>

#include "platform/platform.h"

class QWidget;

class QtClock final : public Clock {
public:
    // flushDrawing puts whatever the program has drawn on the screen and
    // returns only once it is there; Sleep calls it before blocking, so that
    // a flashed window is seen flashed during the wait.
    explicit QtClock(std::function<void()> flushDrawing);

    std::time_t Time() override;
    void Sleep(int milliseconds) override;

    // A flushDrawing for a widget that shows the program's drawing: paints it
    // now and waits until the display server has the pixels.
    static void FlushToScreen(QWidget& widget);

private:
    std::function<void()> flushDrawing_;
};
