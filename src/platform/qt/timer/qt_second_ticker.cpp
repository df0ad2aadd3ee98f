#include "platform/qt/timer/qt_second_ticker.h"

#include <QTimerEvent>
#include <algorithm>
#include <chrono>

std::int64_t SecondTicker::SystemWallClockUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

SecondTicker::SecondTicker(TickPhase phase, std::function<void()> onNewSecond, WallClockUs nowUs, QObject* parent)
    : QObject(parent), phase_(phase), onNewSecond_(std::move(onNewSecond)), nowUs_(nowUs) {
    // Without the notice a setting still shows, at the next second's place.
    if (setNotice_.Valid()) {
        setWatch_ = std::make_unique<QSocketNotifier>(setNotice_.Fd(), QSocketNotifier::Read);
        connect(setWatch_.get(), &QSocketNotifier::activated, this, &SecondTicker::ClockSet);
    }
    // The second running now is on the screen already.
    secondGiven_ = SecondOfUs(nowUs_());
    Wake();
}

bool SecondTicker::IsActive() const { return place_.isActive(); }

void SecondTicker::Stop() {
    stopped_ = true;
    place_.stop();
    if (setWatch_) setWatch_->setEnabled(false);
}

void SecondTicker::timerEvent(QTimerEvent* event) {
    if (event->timerId() != place_.timerId()) return QObject::timerEvent(event);
    Wake();
}

void SecondTicker::ClockSet() {
    setNotice_.Take();
    Wake();
}

void SecondTicker::Wake() {
    if (stopped_) return;
    const std::int64_t nowUs = nowUs_();
    const std::int64_t second = SecondOfUs(nowUs);
    const bool fresh = second != secondGiven_;
    secondGiven_ = second;
    // Set before the tick runs, and started anew: Qt never delivers a timer
    // again while its own event is still being handled, and a tick may wait
    // in a message box's loop in which the next seconds must come. A timer
    // that fired early (the second not turned yet) is set for the rest.
    const std::int64_t waitUs = std::max<std::int64_t>(0, FirstPlaceAfter(phase_, secondGiven_) - nowUs);
    place_.start(static_cast<int>((waitUs + 999) / 1000), Qt::PreciseTimer, this);
    if (fresh) onNewSecond_();
}
