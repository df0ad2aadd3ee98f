#include "platform/qt/timer/qt_second_ticker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <system_error>

namespace {
QEvent::Type UnseenSecondEvent() {
    static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    return kind;
}

std::int64_t SecondOf(std::int64_t us) {
    return us >= 0 ? us / 1'000'000 : -((-us + 999'999) / 1'000'000);
}
}  // namespace

std::int64_t SecondTicker::SystemWallClockUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

SecondTicker::SecondTicker(TickPhase phase, std::function<void()> onNewSecond, WallClockUs nowUs, QObject* parent)
    : QObject(parent), phase_(phase), onNewSecond_(std::move(onNewSecond)), nowUs_(nowUs) {
    ArmFirstPlace();
    if (phase_.ticksPerSecond >= 2) StartWatcher();
}

void SecondTicker::StartWatcher() {
    // Without a watcher the first places alone still show every second.
    stopFd_ = eventfd(0, EFD_CLOEXEC);
    if (stopFd_ < 0) return;
    // The watcher takes no signals: they stay with the event loop's thread,
    // whose handlers the program installed.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    try {
        watcher_ = std::thread(&SecondTicker::WatchOtherPlaces, this);
    } catch (const std::system_error&) {  // no thread to be had
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

SecondTicker::~SecondTicker() {
    Stop();
    if (stopFd_ >= 0) close(stopFd_);
    // A queued event for this object dies with it (QObject's destructor).
}

void SecondTicker::Stop() {
    firstPlace_.stop();
    stopped_ = true;  // an event the watcher queued before it stopped
    if (watcher_.joinable()) {
        const std::uint64_t stop = 1;
        (void)!write(stopFd_, &stop, sizeof stop);
        watcher_.join();
    }
}

bool SecondTicker::IsActive() const { return firstPlace_.isActive(); }

void SecondTicker::ArmFirstPlace() {
    firstPlace_.start(MsToNextTick(phase_, nowUs_(), TickPlaces::First), Qt::PreciseTimer, this);
}

void SecondTicker::timerEvent(QTimerEvent* event) {
    if (event->timerId() != firstPlace_.timerId()) return QObject::timerEvent(event);
    // Qt never delivers a timer again while its own event is still being
    // handled, and a tick may wait in a message box's loop in which further
    // ticks must run. Started anew, it is another timer, free to fire there.
    ArmFirstPlace();
    Offer();
}

void SecondTicker::WatchOtherPlaces() {
    pollfd stop{stopFd_, POLLIN, 0};
    for (;;) {
        const int ready = poll(&stop, 1, MsToNextTick(phase_, nowUs_(), TickPlaces::Others));
        if (ready < 0 && errno == EINTR) continue;
        if (ready != 0) return;  // stopped, or the poll failed for good
        if (SecondOf(nowUs_()) == secondGiven_.load()) continue;
        if (!queued_.exchange(true)) QCoreApplication::postEvent(this, new QEvent(UnseenSecondEvent()));
    }
}

bool SecondTicker::event(QEvent* event) {
    if (event->type() != UnseenSecondEvent()) return QObject::event(event);
    queued_ = false;
    Offer();
    return true;
}

void SecondTicker::Offer() {
    if (stopped_) return;
    const std::int64_t second = SecondOf(nowUs_());
    if (second == secondGiven_.load()) return;
    secondGiven_ = second;
    onNewSecond_();
}
