// Sound through the desktop's sound server (PulseAudio, or PipeWire through
// its PulseAudio server): one stream per sound, on a connection that is kept
// between sounds and made anew when the server went away, so a server that
// restarted or started late is used from the next sound on.
#pragma once

#include <functional>
#include <memory>

#include "platform/qt/sound/module/qt_pulse_loop.h"
#include "platform/qt/sound/module/sample_feed.h"

struct pa_context;
struct pa_stream;

class PulseOutput {
public:
    // Called with the feed back when no server answers for it.
    using Unavailable = std::function<void(std::unique_ptr<SampleFeed>)>;

    explicit PulseOutput(Unavailable unavailable);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Replaces what plays. A sound played once is drained to its last
    // sample before its stream ends.
    void Play(std::unique_ptr<SampleFeed> feed);
    void Stop();

private:
    bool Connect();  // false when not even an attempt could start
    void DropContext();
    void OnContextState();
    void StartStream();
    void OnStreamState(pa_stream* stream);
    void Feed(pa_stream* stream);
    void EndStream();

    Unavailable unavailable_;
    QtPulseLoop loop_;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::unique_ptr<SampleFeed> feed_;  // playing, or waiting for the connection
    bool draining_ = false;
};
