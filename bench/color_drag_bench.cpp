// One step of a colour drag in the Color dialog, over the real clock window
// (run offscreen): the red scroll bar's thumb moved as a drag moves it, the
// dialog procedure's refresh steps (the background's nearest colour, the
// brush, the clock invalidated), then every pending paint done, the whole
// clock window's included. Timed at the window size the settings file
// gives (none in its own config folder: the default settings) and at
// 1000 × 1400 pixels; the clock saves its settings as it ends.
//
// Prints one line a size: "<width>x<height> <steps> <median ms> <worst ms>".
#include <QApplication>
#include <QColor>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/clock_window.h"
#include "app/commands.h"
#include "config/settings.h"
#include "dialogs/color_dialog.h"
#include "events/tick_state.h"
#include "platform/platform.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "platform/qt/dialog/qt_modal.h"
#include "platform/qt/process/qt_desktop.h"
#include "platform/qt/sound/qt_sound.h"
#include "platform/qt/window/qt_window.h"
#include "res/context_menu.h"
#include "res/dialog_templates.h"

namespace {

constexpr int kSteps = 400;
constexpr int kRedBar = 1066;
constexpr int kBackground = 4;  // the object the Color dialog adjusts

// A clock that stands still: no tick moves the picture between steps.
class StillClock final : public Clock {
public:
    std::time_t Time() override { return 1797736200; }  // 2026-12-20 03:10:00 UTC
    void Sleep(int) override {}
};

QtDialog* OpenColorDialogOnScreen() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QtDialog*>(window);
        if (dialog && dialog->isVisible() && dialog->windowTitle() == QString::fromUtf8(kColorDialog.caption))
            return dialog;
    }
    return nullptr;
}

QScrollBar* Bar(QtDialog& dialog, int id) {
    for (std::size_t i = 0; i < kColorDialog.controls.size(); ++i) {
        if (kColorDialog.controls[i].id == id) return static_cast<QScrollBar*>(dialog.Control(static_cast<int>(i)));
    }
    return nullptr;
}

// The thumb held down and moved one value at a time, across the whole
// range and back, so every step changes the colour; each step ends when
// its paints are done.
std::vector<double> Drag(QScrollBar& bar) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    ms.reserve(kSteps);
    bar.setSliderDown(true);
    int value = bar.sliderPosition();
    int direction = value > bar.minimum() ? -1 : 1;
    for (int step = 0; step < kSteps; ++step) {
        if (value + direction < bar.minimum() || value + direction > bar.maximum()) direction = -direction;
        value += direction;
        const Clock::time_point start = Clock::now();
        bar.setSliderPosition(value);  // held down: Qt reports it as the drag's move
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    bar.setSliderDown(false);
    return ms;
}

// Opens the Color dialog from the menu command, drags in it, cancels it.
std::vector<double> DragInColorDialog(QtWindow& window) {
    std::vector<double> ms;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QtDialog* dialog = OpenColorDialogOnScreen();
        if (!dialog) return;
        poll.stop();
        QCoreApplication::processEvents();  // the first paints of the dialog and the clock
        QScrollBar* bar = Bar(*dialog, kRedBar);
        if (bar) ms = Drag(*bar);
        // The figures count only if the paints were done: the last step's
        // background is on the clock's picture.
        const COLORREF back = Settings.nColorBack;
        if (QColor(window.Image().pixel(1, 1)) != QColor(RedOf(back), GreenOf(back), BlueOf(back))) ms.clear();
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    poll.start(10);
    RunMenuCommand(window, IDM_COLOR);
    return ms;
}

bool Report(const QtWindow& window, std::vector<double> ms) {
    if (ms.empty()) {
        std::fprintf(stderr, "color_drag_bench: no Color dialog with a red scroll bar, or its drag did not reach the clock's picture\n");
        return false;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%dx%d %zu %.3f %.3f\n", window.width(), window.height(), ms.size(), ms[ms.size() / 2], ms.back());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    StillClock clock;
    QtDesktop desktop;
    QtModal modal;
    QtSound sound;
    InstallClock(&clock);
    InstallDesktop(&desktop);
    InstallModal(&modal);
    InstallSound(&sound);
    hwndMain = desktop.CreateClockWindow(ClockWndProc, true);
    auto* window = static_cast<QtWindow*>(desktop.ClockWindow());
    tNow = clock.Time();
    ptmNow = std::localtime(&tNow);
    window->repaint();
    QCoreApplication::processEvents();

    nColorObject = kBackground;
    bool ok = Report(*window, DragInColorDialog(*window));
    window->MoveWindow(0, 0, 1000, 1400);
    QCoreApplication::processEvents();
    ok = Report(*window, DragInColorDialog(*window)) && ok;

    InstallSound(nullptr);
    InstallModal(nullptr);
    InstallDesktop(nullptr);
    InstallClock(nullptr);
    return ok ? 0 : 1;
}
