/*
 * Implements the client library's main loop table with Qt objects. Each event the library asks for
 * becomes a small struct that owns its notifiers or timer, and their signals call the library's
 * callback with that struct. The library enables, restarts and frees events through the same
 * table, often from inside such a callback. Everything runs on the thread that made the events, so
 * nothing is locked.
 */
#include "platform/qt/sound/module/qt_pulse_loop.h"

#include <QSocketNotifier>
#include <QTimer>
#include <pulse/rtclock.h>
#include <pulse/timeval.h>
#include <sys/time.h>

#include <algorithm>
#include <chrono>

// The library frees its events from within their own callbacks: the Qt
// objects behind an event then go by deleteLater, never while they signal.
struct pa_io_event {
    pa_mainloop_api* api;
    int fd;
    pa_io_event_cb_t callback;
    void* userdata;
    // Null until the library sets it through SetDestroy; the free functions check for that.
    pa_io_event_destroy_cb_t destroy = nullptr;
    QSocketNotifier* read;
    QSocketNotifier* write;
};

struct pa_time_event {
    pa_mainloop_api* api;
    pa_time_event_cb_t callback;
    void* userdata;
    pa_time_event_destroy_cb_t destroy = nullptr;
    QTimer* timer;
    timeval due{};
};

struct pa_defer_event {
    pa_mainloop_api* api;
    pa_defer_event_cb_t callback;
    void* userdata;
    pa_defer_event_destroy_cb_t destroy = nullptr;
    QTimer* timer;  // fires on every pass of the event loop while enabled
};

namespace {
// Set by the library in tv_usec when a time is on the monotonic clock
// (pa_context_rttime_new) rather than the wall clock.
constexpr long kMonotonicBit = 1L << 30;

void EnableIo(pa_io_event* e, pa_io_event_flags_t events) {
    // A hangup or error makes a socket readable, so the read notifier covers both. The callback is
    // told of input, and the library finds the cause when it reads.
    e->read->setEnabled(events & (PA_IO_EVENT_INPUT | PA_IO_EVENT_HANGUP | PA_IO_EVENT_ERROR));
    e->write->setEnabled(events & PA_IO_EVENT_OUTPUT);
}

// A QSocketNotifier watches one direction, so each descriptor gets two. EnableIo then sets both to
// the events asked for, as a new notifier starts enabled.
pa_io_event* NewIo(pa_mainloop_api* api, int fd, pa_io_event_flags_t events, pa_io_event_cb_t cb, void* userdata) {
    auto* e = new pa_io_event{api, fd, cb, userdata, nullptr, new QSocketNotifier(fd, QSocketNotifier::Read),
                              new QSocketNotifier(fd, QSocketNotifier::Write)};
    QObject::connect(e->read, &QSocketNotifier::activated, e->read,
                     [e] { e->callback(e->api, e, e->fd, PA_IO_EVENT_INPUT, e->userdata); });
    QObject::connect(e->write, &QSocketNotifier::activated, e->write,
                     [e] { e->callback(e->api, e, e->fd, PA_IO_EVENT_OUTPUT, e->userdata); });
    EnableIo(e, events);
    return e;
}

void FreeIo(pa_io_event* e) {
    for (QSocketNotifier* notifier : {e->read, e->write}) {
        notifier->setEnabled(false);
        // The lambdas hold a bare pointer to e, which is deleted below while the notifiers live on
        // until the event loop returns.
        notifier->disconnect();
        notifier->deleteLater();
    }
    // Called while e is still whole, since the library receives it as an argument.
    if (e->destroy) e->destroy(e->api, e, e->userdata);
    delete e;
}

void RestartTime(pa_time_event* e, const timeval* tv) {
    // A null time disarms the event without freeing it; a later restart arms it again.
    if (!tv) {
        e->timer->stop();
        return;
    }
    // Copied because the callback gets a pointer to it when the timer fires, when the caller's tv
    // may be gone.
    e->due = *tv;
    const bool monotonic = tv->tv_usec & kMonotonicBit;
    timeval now{};
    gettimeofday(&now, nullptr);
    const pa_usec_t target = pa_timeval_load(tv), current = monotonic ? pa_rtclock_now() : pa_timeval_load(&now);
    // Rounded up so that the timer is not set short: 1500 us left gives (1500 + 999) / 1000 = 2
    // ms. A time already past gives 0, which fires on the next pass of the loop.
    const auto waitMs = target > current ? (target - current + 999) / 1000 : 0;
    e->timer->start(static_cast<int>(std::min<pa_usec_t>(waitMs, 24 * 3600 * 1000)));
}

pa_time_event* NewTime(pa_mainloop_api* api, const timeval* tv, pa_time_event_cb_t cb, void* userdata) {
    auto* e = new pa_time_event{api, cb, userdata, nullptr, new QTimer, {}};
    // A time event fires once per arming; the library restarts it if it wants another.
    e->timer->setSingleShot(true);
    e->timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(e->timer, &QTimer::timeout, e->timer, [e] { e->callback(e->api, e, &e->due, e->userdata); });
    RestartTime(e, tv);
    return e;
}

// A time or deferred event: its timer goes, then the event.
template <typename Event>
void FreeTimed(Event* e) {
    // Serves both kinds because they name their timer, destroy, api and userdata alike. The order
    // is that of FreeIo, for the same reasons.
    e->timer->stop();
    e->timer->disconnect();
    e->timer->deleteLater();
    if (e->destroy) e->destroy(e->api, e, e->userdata);
    delete e;
}

template <typename Event, typename Callback>
void SetDestroy(Event* e, Callback cb) {
    e->destroy = cb;
}

void EnableDefer(pa_defer_event* e, int enable) {
    if (enable)
        e->timer->start();
    else
        e->timer->stop();
}

pa_defer_event* NewDefer(pa_mainloop_api* api, pa_defer_event_cb_t cb, void* userdata) {
    auto* e = new pa_defer_event{api, cb, userdata, nullptr, new QTimer};
    e->timer->setInterval(0);
    QObject::connect(e->timer, &QTimer::timeout, e->timer, [e] { e->callback(e->api, e, e->userdata); });
    // A deferred event starts enabled and repeats until the library disables or frees it.
    EnableDefer(e, 1);
    return e;
}

void Quit(pa_mainloop_api*, int) {}  // the thread's own event loop decides when it ends
}  // namespace

// The entries are matched by position, so they must keep the order of the fields in
// pa_mainloop_api. The first is the table's userdata, which none of these functions reads.
QtPulseLoop::QtPulseLoop()
    : api_{this,
           NewIo,
           EnableIo,
           FreeIo,
           SetDestroy<pa_io_event, pa_io_event_destroy_cb_t>,
           NewTime,
           RestartTime,
           FreeTimed<pa_time_event>,
           SetDestroy<pa_time_event, pa_time_event_destroy_cb_t>,
           NewDefer,
           EnableDefer,
           FreeTimed<pa_defer_event>,
           SetDestroy<pa_defer_event, pa_defer_event_destroy_cb_t>,
           Quit} {}
