// A window timer locked to the wall clock's seconds, built so that an idle
// clock wakes once a second and no more. One timer of the event loop is set
// for the first place of the next second: the other places of a second,
// whose ticks would find the second unchanged, are never woken for. A second
// that came while the loop was held up (a blocking wait, a slow handler) is
// given as soon as the loop runs again, since the overdue timer fires then;
// and a clock set forward or back is heard of the moment it happens
// (platform/timer/clock_set_notice.h), so the second it was set to is given
// at once rather than at the place the timer was set for.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/timer/clock_set_notice.h"
#include "platform/timer/tick_phase.h"

class SecondTicker final : public QObject {
    Q_OBJECT

public:
    // Microseconds since 1970.
    using WallClockUs = std::int64_t (*)();
    static std::int64_t SystemWallClockUs();

    // onNewSecond runs on the creating thread's event loop, once for each
    // second that a wake-up sees first.
    SecondTicker(TickPhase phase, std::function<void()> onNewSecond, WallClockUs nowUs = SystemWallClockUs,
                 QObject* parent = nullptr);
    SecondTicker(const SecondTicker&) = delete;
    SecondTicker& operator=(const SecondTicker&) = delete;

    bool IsActive() const;
    // No tick from here on; safe inside onNewSecond, where the ticker itself
    // must outlive the call (deleteLater).
    void Stop();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void ClockSet();
    // Gives the second the clock shows if it is a new one, and sets the timer
    // for the second after the one given last.
    void Wake();

    const TickPhase phase_;
    const std::function<void()> onNewSecond_;
    const WallClockUs nowUs_;
    QBasicTimer place_;
    ClockSetNotice setNotice_;
    std::unique_ptr<QSocketNotifier> setWatch_;  // none where the system gives no notice
    std::int64_t secondGiven_ = 0;
    bool stopped_ = false;
};
