// A file descriptor that becomes readable the moment the system's wall clock
// is set, forward or back, and when the system resumes from suspend (Linux:
// a CLOCK_REALTIME timerfd armed with TFD_TIMER_CANCEL_ON_SET, which either
// cancels). An event loop that
// watches it sleeps until its next timer and still hears of a setting at
// once, with no wake-up in between. A clock faked by a preloaded library
// (libfaketime) is never set this way: its jumps show only when the clock is
// next read.
#pragma once

class ClockSetNotice {
public:
    ClockSetNotice();  // watching from now on; Valid() false when the system gave no timer
    ~ClockSetNotice();
    ClockSetNotice(const ClockSetNotice&) = delete;
    ClockSetNotice& operator=(const ClockSetNotice&) = delete;

    bool Valid() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // Takes a notice, so that the descriptor is readable again only at the
    // next setting; harmless when there was none.
    void Take();

private:
    bool Watch();

    int fd_ = -1;
};
