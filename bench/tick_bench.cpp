// The cost of one tick of the clock window, on the real Qt window and its
// drawing surface (run offscreen): an idle tick (the second has not changed),
// a working tick in the same minute, a working tick at a minute change, and a
// working tick together with the repaint that shows it.
//
// The time stays between hh:10 and hh:12 so no time signal strikes; no alarm
// or timer is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <ctime>

#include "app/clock_window.h"
#include "events/tick_state.h"
#include "platform/platform.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_sound.h"

namespace {

// A clock that stands still until the benchmark moves it.
class BenchClock final : public Clock {
public:
    std::time_t Time() override { return now; }
    void Sleep(int) override {}
    std::time_t now = 0;
};

// 2026-12-20 03:10:00 UTC.
constexpr std::time_t kBase = 1797736200;

BenchClock* clock_;
QtWindow* window_;

void Tick() { window_->SendMessage(WM_TIMER, 1, 0); }

void IdleTick(benchmark::State& state) {
    clock_->now = kBase + 5;
    Tick();
    for (auto _ : state) Tick();
}

// Alternates between two seconds of one minute: every tick moves the second hand.
void SecondTick(benchmark::State& state) {
    std::time_t t = kBase + 5;
    for (auto _ : state) {
        t = t == kBase + 5 ? kBase + 6 : kBase + 5;
        clock_->now = t;
        Tick();
    }
}

// Alternates between two minutes: every tick redraws the hands and the time.
void MinuteTick(benchmark::State& state) {
    std::time_t t = kBase + 5;
    for (auto _ : state) {
        t = t == kBase + 5 ? kBase + 66 : kBase + 5;
        clock_->now = t;
        Tick();
    }
}

// A same-minute working tick and the window's repaint that puts it on the screen.
void SecondTickShown(benchmark::State& state) {
    std::time_t t = kBase + 5;
    for (auto _ : state) {
        t = t == kBase + 5 ? kBase + 6 : kBase + 5;
        clock_->now = t;
        Tick();
        QCoreApplication::sendPostedEvents(window_, QEvent::UpdateRequest);
    }
}

BENCHMARK(IdleTick);
BENCHMARK(SecondTick);
BENCHMARK(MinuteTick);
BENCHMARK(SecondTickShown);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    BenchClock clock;
    clock.now = kBase;
    QtDesktop desktop;
    QtModal modal;
    QtSound sound;
    InstallClock(&clock);
    InstallDesktop(&desktop);
    InstallModal(&modal);
    InstallSound(&sound);
    clock_ = &clock;
    // As start-up leaves it: the window created and shown, the first sample
    // taken, the first paint done.
    hwndMain = desktop.CreateClockWindow(ClockWndProc, true);
    window_ = desktop.ClockWindow();
    tNow = clock.now;
    ptmNow = std::localtime(&tNow);
    window_->repaint();
    QCoreApplication::processEvents();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    InstallSound(nullptr);
    InstallModal(nullptr);
    InstallDesktop(nullptr);
    InstallClock(nullptr);
    return 0;
}
