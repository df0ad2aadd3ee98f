#include "platform/timer/clock_set_notice.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace {
// A setting cancels a timer armed this way, whatever its point; the point is
// far enough off never to come first in practice (when it does, a notice
// without a setting only makes the watcher look at the clock once more).
constexpr time_t kHorizonSeconds = 366 * 24 * 3600;
}  // namespace

ClockSetNotice::ClockSetNotice() : fd_(::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ >= 0 && !Watch()) {
        ::close(fd_);
        fd_ = -1;
    }
}

ClockSetNotice::~ClockSetNotice() {
    if (fd_ >= 0) ::close(fd_);
}

bool ClockSetNotice::Watch() {
    itimerspec far{};
    ::clock_gettime(CLOCK_REALTIME, &far.it_value);
    far.it_value.tv_sec += kHorizonSeconds;
    return ::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr) == 0;
}

void ClockSetNotice::Take() {
    // ECANCELED after a setting, the count after the far point, EAGAIN for neither.
    std::uint64_t expirations = 0;
    while (fd_ >= 0 && ::read(fd_, &expirations, sizeof expirations) < 0 && errno == EINTR) {
    }
    // A cancelled timer stays cancelled until it is armed again.
    if (fd_ >= 0) Watch();
}
