// A window timer locked to the wall clock's seconds, built so that its ticks
// cost next to nothing. The first place of each second, where a new second is
// expected, is a timer of the event loop. The other places, whose ticks would
// find the second unchanged and end at once, are read by a small thread that
// wakes the event loop only when it sees a second the window has not been
// given (the clock was set, or the loop was held up): a wake-up there costs a
// fraction of one of the event loop.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

#include "platform/timer/tick_phase.h"

class SecondTicker final : public QObject {
    Q_OBJECT

public:
    // Microseconds since 1970; called from two threads.
    using WallClockUs = std::int64_t (*)();
    static std::int64_t SystemWallClockUs();

    // onNewSecond runs on the creating thread's event loop, once for each
    // second that a place of the schedule sees first.
    SecondTicker(TickPhase phase, std::function<void()> onNewSecond, WallClockUs nowUs = SystemWallClockUs,
                 QObject* parent = nullptr);
    ~SecondTicker() override;
    SecondTicker(const SecondTicker&) = delete;
    SecondTicker& operator=(const SecondTicker&) = delete;

    bool IsActive() const;
    // No tick from here on; safe inside onNewSecond, where the ticker itself
    // must outlive the call (deleteLater).
    void Stop();

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void ArmFirstPlace();
    void StartWatcher();
    void WatchOtherPlaces();
    // Runs the window's tick when the second is one it has not been given.
    void Offer();

    const TickPhase phase_;
    const std::function<void()> onNewSecond_;
    const WallClockUs nowUs_;
    QBasicTimer firstPlace_;
    std::atomic<std::int64_t> secondGiven_{INT64_MIN};
    std::atomic<bool> queued_{false};
    bool stopped_ = false;
    int stopFd_ = -1;
    std::thread watcher_;
};
