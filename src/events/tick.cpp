#include "events/tick.h"

#include <algorithm>
#include <limits>

#include "config/settings.h"
#include "events/firing.h"
#include "events/ringing.h"
#include "events/tick_state.h"
#include "face/analog.h"
#include "face/date_line.h"
#include "face/digital.h"
#include "face/layout.h"
#include "platform/platform.h"

namespace {
// The second moved within the same minute: only the seconds change.
void DrawNewSecond(Surface& surface) {
    if (Settings.fSecDigital != 0 && Settings.fDigitalTime != 0) DrawDigitalTime(surface, *ptmNow);
    if (Settings.fSecAnalog != 0 && Settings.fAnalogTime != 0) MoveSecondHand(surface, ptmNow->tm_sec, nLastSec);
    nLastSec = ptmNow->tm_sec;
}

// The picture already shows this sample: a tick in the same second as the
// working one before it. A clock set by whole minutes keeps the second but
// not the sample, and a new zone keeps the sample but not the hour.
bool AlreadyShown() {
    return tNow == tLastTick && ptmNow->tm_sec == nLastSec && ptmNow->tm_min == nLastMin &&
           ptmNow->tm_hour == nLastHour;
}

// A new minute for the hands, the digital time and the events: the minute
// or the hour differs from the picture's, or the date from the previous
// working tick's, or a second 0 passed since that tick (a gap of whole hours
// across the change to winter time reads the same minute again).
bool MinuteChanged(const TickSpan& span) {
    if (ptmNow->tm_min != nLastMin || ptmNow->tm_hour != nLastHour) return true;
    std::tm before{};
    if (::localtime_r(&span.from, &before) == nullptr) return true;
    if (before.tm_yday != ptmNow->tm_yday || before.tm_year != ptmNow->tm_year) return true;
    return span.to > span.from && before.tm_sec + (span.to - span.from) >= 60;
}

// A new minute: hands and time redrawn, then alarms and signals. The drawn
// time is recorded before the alarm check, so that every nested tick of this
// minute takes the same-minute path and no alarm or signal starts twice.
void DrawNewMinute(Surface& surface, const TickSpan& span) {
    if (Settings.fAnalogTime != 0) UpdateAnalogMinute(surface, *ptmNow, nLastSec, nLastMin, nLastHour);
    nLastSec = ptmNow->tm_sec;
    nLastMin = ptmNow->tm_min;
    nLastHour = ptmNow->tm_hour;
    if (Settings.fDigitalTime != 0) DrawDigitalTime(surface, *ptmNow);
    AlarmCheck(span);
    SignalStart();
}

// The running timers' remaining seconds, and the shown one's countdown line.
// A count that passed from above zero to below it since its last refresh
// had no tick at zero (the thread was held up, the clock was set forward):
// it is taken as zero, so the timer runs out now instead of never.
void CountDown(Surface& surface) {
    for (int i = 0; i < 5; ++i) {
        if (fTimerRunning[i] != 1) continue;
        const std::int32_t remaining = RemainingSeconds(tTimerEnd[i], tNow);
        nTimerRemain[i] = nTimerRemain[i] > 0 && remaining < 0 ? 0 : remaining;
    }
    if (Settings.fDigitalDate != 0 && fTimerRunning[nTimerShown] == 1) DrawCountdown(surface, nTimerRemain[nTimerShown]);
}
}  // namespace

std::time_t TimerEndAfter(std::time_t now, std::int32_t minutes) {
    return now + 60 * static_cast<std::int64_t>(minutes) + 1;
}

std::int32_t RemainingSeconds(std::time_t end, std::time_t now) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Both come from 64-bit second counts of real dates, far from overflowing.
    const std::int64_t remaining = static_cast<std::int64_t>(end) - static_cast<std::int64_t>(now);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(remaining, Limits::min(), Limits::max()));
}

void ClockTick(Window& window) {
    tNow = TheClock().Time();
    // Outside what the C library can break down the tick keeps the last
    // picture and does nothing until the time is valid again.
    std::tm* broken = std::localtime(&tNow);
    if (broken == nullptr) return;
    ptmNow = broken;
    if (AlreadyShown()) return;

    std::unique_ptr<Surface> surface = window.GetDC();
    if (!surface) return;
    // Before any step can open a box: the nested ticks cover what follows.
    const TickSpan span = SpanSince(tLastTick, tNow);
    tLastTick = tNow;
    const LogFont previousFont = SetupFaceMapping(*surface);
    if (ptmNow->tm_mday != nLastDay && Settings.fDigitalDate != 0) {
        DrawDateLine(*surface, *ptmNow);
        nLastDay = ptmNow->tm_mday;
    }
    if (MinuteChanged(span))
        DrawNewMinute(*surface, span);
    else
        DrawNewSecond(*surface);
    CountDown(*surface);
    TimerExpiry();
    SignalStroke(*surface);
    ShareSound();
    surface->SelectFont(previousFont);
    surface.reset();
    // Last: its box runs the next ticks, and nothing of this one is left to do.
    RingNextEvent(window);
}
