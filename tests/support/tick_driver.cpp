/*
 * Runs the tick on virtual milliseconds that move when a test advances them. RunUntil sends
 * WM_TIMER through TickProc to ClockTick, while SetTime copies the whole seconds of ms_ to the
 * platform's clock. Start belongs before the first tick: it fills the sample and the last drawn
 * second, minute and hour. The surfaces share one FlashLog, and each leaves its drawing calls in
 * lastTickCalls when it is destroyed.
 */
#include "support/tick_driver.h"

#include <cstdlib>

#include "events/tick.h"
#include "events/tick_state.h"
#include "face/layout.h"
#include "support/face_settings.h"
#include "support/tm_record.h"

namespace {
LRESULT TickProc(Window& window, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        ClockTick(window);
        return 0;
    }
    return window.DefWindowProc(message, wParam, lParam);
}
}  // namespace

std::vector<int> FlashLog::FlashSeconds() const {
    std::vector<int> seconds;
    // A flash is two inversions, on and off, so the even entries begin one: four entries give two
    // seconds.
    for (std::size_t i = 0; i < inversions.size(); i += 2) {
        // gmtime_r: the shared record of gmtime is the one ptmNow holds.
        std::tm t{};
        ::gmtime_r(&inversions[i].at, &t);
        seconds.push_back(t.tm_sec);
    }
    return seconds;
}

TickSurface::~TickSurface() { lastCalls_ = std::move(calls); }

void TickSurface::InvertRect(const Rect& logical) {
    RecordingSurface::InvertRect(logical);
    log_.inversions.push_back({clock_.now, logical});
    log_.inverted = !log_.inverted;
}

TickDriver::TickDriver(ScriptedPlatform& p) : platform(p), window(p.desktop, TickProc) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    SetFaceDefaults();
    ResetTickState();
    ComputeFaceLayout(160, 230);
    window.surfaces = [this] {
        ++surfacesMade;
        return std::make_unique<TickSurface>(flashes, platform.clock, lastTickCalls);
    };
    next = [](std::int64_t ms) { return ms + kPeriodMs; };
}

std::time_t TickDriver::At(int year, int month, int day, int hour, int minute, int second) {
    std::tm t = TmRecord(year, month, day, 0, hour, minute, second);  // timegm ignores the weekday
    return ::timegm(&t);
}

void TickDriver::SetTime(std::int64_t ms) {
    ms_ = ms;
    platform.clock.now = Now();
}

void TickDriver::Start(std::time_t t, int ms) {
    SetTime(static_cast<std::int64_t>(t) * 1000 + ms);
    tNow = Now();
    ptmNow = std::localtime(&tNow);
    tLastTick = tNow;
    nLastSec = ptmNow->tm_sec;
    nLastMin = ptmNow->tm_min;
    nLastHour = ptmNow->tm_hour;
}

void TickDriver::Tick() { window.SendMessage(WM_TIMER, 1, 0); }

// The end itself gets no tick: from 0 to 330 ms one message comes at 165, then the clock stops at
// 330. A nested loop inside Tick may carry ms_ past end; the loop then stops without setting the
// time back.
void TickDriver::RunUntil(std::time_t t, int ms) {
    const std::int64_t end = static_cast<std::int64_t>(t) * 1000 + ms;
    while (ms_ < end) {
        SetTime(std::min(next(ms_), end));
        if (ms_ >= end) break;
        if (beforeTick) beforeTick();
        Tick();
    }
}

void TickDriver::JumpTo(std::time_t t, int ms) { SetTime(static_cast<std::int64_t>(t) * 1000 + ms); }

std::vector<ScriptedSound::Call> SoundCalls(const ScriptedSound& sound, ScriptedSound::Call::Kind kind) {
    std::vector<ScriptedSound::Call> out;
    for (const auto& call : sound.calls)
        if (call.kind == kind) out.push_back(call);
    return out;
}
