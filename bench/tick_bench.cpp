// The cost of one tick of the clock window, on the real Qt window and its
// drawing surface (run offscreen): an idle tick (the second has not changed),
// a working tick in the same minute, a working tick at a minute change, and a
// working tick together with the repaint that shows it; each at the default
// size and at 1000 × 1400.
//
// The time stays within two minutes of 03:10 UTC, which in every time zone
// (offsets of whole, half and three-quarter hours) is away from the full and
// half hour, so no time signal strikes; no alarm or timer is set. The local
// time zone stays as it is, so an idle tick costs what it costs at home.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <ctime>

#include "app/clock_window.h"
#include "events/tick_state.h"
#include "platform/platform.h"
#include "platform/qt/dialog/qt_modal.h"
#include "platform/qt/process/qt_desktop.h"
#include "platform/qt/sound/qt_sound.h"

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

// Moves the clock back and forth between hh:10:05 and `other`, so that every
// tick is a working one; `shown` adds the repaint that puts it on the screen.
void AlternatingTicks(benchmark::State& state, std::time_t other, bool shown) {
    const std::time_t start = kBase + 5;
    std::time_t t = start;
    for (auto _ : state) {
        t = t == start ? other : start;
        clock_->now = t;
        Tick();
        if (shown) QCoreApplication::sendPostedEvents(window_, QEvent::UpdateRequest);
    }
}

// Two seconds of one minute: every tick moves the second hand.
void SecondTick(benchmark::State& state) { AlternatingTicks(state, kBase + 6, false); }
// Two minutes: every tick redraws the hands and the time.
void MinuteTick(benchmark::State& state) { AlternatingTicks(state, kBase + 66, false); }
void SecondTickShown(benchmark::State& state) { AlternatingTicks(state, kBase + 6, true); }

// The window at a size, drawn anew as after a resize.
void Resize(int cx, int cy) {
    const Rect at = window_->GetWindowRect();
    window_->MoveWindow(at.left, at.top, cx, cy);
    window_->repaint();
    QCoreApplication::processEvents();
}

// The same ticks on a face of 1000 × 1400: the largest lines, the longest
// hands, and text too large to be laid from glyphs.
void At1000x1400(benchmark::State& state, void (*ticks)(benchmark::State&)) {
    const Rect before = window_->GetWindowRect();
    Resize(1000, 1400);
    const Rect large = window_->GetWindowRect();
    if (large.Width() != 1000 || large.Height() != 1400)
        state.SkipWithError("the window did not take the size");
    else
        ticks(state);
    Resize(before.Width(), before.Height());
}

BENCHMARK(IdleTick);
BENCHMARK(SecondTick);
BENCHMARK(MinuteTick);
BENCHMARK(SecondTickShown);
BENCHMARK_CAPTURE(At1000x1400, IdleTick, IdleTick);
BENCHMARK_CAPTURE(At1000x1400, SecondTick, SecondTick);
BENCHMARK_CAPTURE(At1000x1400, MinuteTick, MinuteTick);
BENCHMARK_CAPTURE(At1000x1400, SecondTickShown, SecondTickShown);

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
