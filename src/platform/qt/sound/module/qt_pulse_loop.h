// The sound server's client library driven by the Qt event loop of the thread
// that makes this: its sockets watched by QSocketNotifier, its timers and
// deferred calls run by QTimer. So the sound thread that already exists
// serves the server's connection, and the library starts no thread of its own.
#pragma once

#include <pulse/mainloop-api.h>

class QtPulseLoop {
public:
    QtPulseLoop();
    QtPulseLoop(const QtPulseLoop&) = delete;
    QtPulseLoop& operator=(const QtPulseLoop&) = delete;

    // Valid as long as this lives; every event made through it must be freed
    // before (the library does so when its context is released).
    pa_mainloop_api* Api() { return &api_; }

private:
    pa_mainloop_api api_;
};
