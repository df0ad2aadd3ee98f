/*
 * Plays a feed through a PulseAudio stream, driven by callbacks that arrive through loop_. Play
 * stores the feed and connects if there is no context; the stream starts at once on a ready
 * connection, else when OnContextState reports it ready. The server then asks for data through
 * Feed, which fills the stream and, once the feed is done, starts a drain whose callback ends the
 * stream. A feed still waiting when the connection fails goes to unavailable_.
 */
#include "platform/qt/sound/module/pulse_output.h"

#include <QCoreApplication>
#include <pulse/context.h>
#include <pulse/stream.h>

namespace {
// What the stream holds ahead of the sink: enough that a busy machine does
// not starve a loop, little enough that a stop is heard at once.
constexpr pa_usec_t kBufferedUsec = 100 * 1000;

pa_sample_spec SampleFormatOf(const WaveSound& sound) {
    return {sound.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE, static_cast<uint32_t>(sound.rate),
            static_cast<uint8_t>(sound.channels)};
}
}  // namespace

PulseOutput::PulseOutput(Unavailable unavailable) : unavailable_(std::move(unavailable)) {}

// The stream belongs to the context, so it goes first; loop_, whose API the context uses, is
// destroyed only after this body.
PulseOutput::~PulseOutput() {
    EndStream();
    DropContext();
}

void PulseOutput::Play(std::unique_ptr<SampleFeed> feed) {
    EndStream();
    feed_ = std::move(feed);
    if (!context_ && !Connect()) {
        // A connect that fails at once can run OnContextState inside Connect, which has then
        // handed the feed on; the check keeps unavailable_ from being called again with a null
        // feed.
        if (feed_) unavailable_(std::move(feed_));
        return;
    }
    // Until the connection is ready the sound waits in feed_; a newer Play replaces it there, so
    // only the latest one starts.
    if (pa_context_get_state(context_) == PA_CONTEXT_READY) StartStream();
}

void PulseOutput::Stop() {
    EndStream();
    feed_.reset();
}

bool PulseOutput::Connect() {
    context_ = pa_context_new(loop_.Api(), QCoreApplication::applicationName().toUtf8().constData());
    if (!context_) return false;
    pa_context_set_state_callback(
        context_, [](pa_context*, void* self) { static_cast<PulseOutput*>(self)->OnContextState(); }, this);
    // A clock must not start a sound server of its own.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) DropContext();
    return context_ != nullptr;
}

void PulseOutput::DropContext() {
    if (!context_) return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

void PulseOutput::OnContextState() {
    switch (pa_context_get_state(context_)) {
    case PA_CONTEXT_READY:
        if (feed_ && !stream_) StartStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: {
        // The server is gone or never answered: the next sound connects anew.
        const bool waiting = feed_ && !stream_;
        // waiting is read before this clears stream_: a sound still without a stream goes to
        // unavailable_, while one already playing is dropped and not started again elsewhere.
        EndStream();
        DropContext();
        if (waiting) unavailable_(std::move(feed_));
        feed_.reset();
        break;
    }
    default:
        break;
    }
}

void PulseOutput::StartStream() {
    const pa_sample_spec format = SampleFormatOf(feed_->Sound());
    stream_ = pa_stream_new(context_, "Sound", &format, nullptr);
    if (!stream_) {
        feed_.reset();
        return;
    }
    draining_ = false;
    pa_stream_set_state_callback(
        stream_, [](pa_stream* s, void* self) { static_cast<PulseOutput*>(self)->OnStreamState(s); }, this);
    pa_stream_set_write_callback(
        stream_, [](pa_stream* s, size_t, void* self) { static_cast<PulseOutput*>(self)->Feed(s); }, this);
    // For 16-bit stereo at 44100 Hz, 100 ms is 4410 frames of 4 bytes, so 17640 bytes; the fields
    // set to -1 leave their values to the server.
    const auto buffered = static_cast<uint32_t>(pa_usec_to_bytes(kBufferedUsec, &format));
    const pa_buffer_attr attr{static_cast<uint32_t>(-1), buffered, static_cast<uint32_t>(-1), static_cast<uint32_t>(-1),
                              static_cast<uint32_t>(-1)};
    if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        EndStream();
        feed_.reset();
    }
}

void PulseOutput::OnStreamState(pa_stream* stream) {
    if (stream != stream_) return;
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
        EndStream();
        feed_.reset();
    }
}

void PulseOutput::Feed(pa_stream* stream) {
    if (stream != stream_ || draining_) return;
    for (size_t wanted = pa_stream_writable_size(stream); wanted > 0 && wanted != static_cast<size_t>(-1);
         wanted = pa_stream_writable_size(stream)) {
        void* data = nullptr;
        size_t bytes = wanted;
        if (pa_stream_begin_write(stream, &data, &bytes) < 0 || !data) return;
        const size_t taken = feed_->Take(static_cast<unsigned char*>(data), bytes);
        if (taken == 0) {
            // A begun write has to be either written or cancelled.
            pa_stream_cancel_write(stream);
            break;
        }
        if (pa_stream_write(stream, data, taken, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
    }
    if (!feed_->Done()) return;
    // Once: the stream ends when the server has played its last sample.
    draining_ = true;
    pa_operation* drain = pa_stream_drain(
        stream,
        [](pa_stream* s, int, void* self) {
            auto* output = static_cast<PulseOutput*>(self);
            if (s != output->stream_) return;
            output->EndStream();
            output->feed_.reset();
        },
        this);
    // Dropping this reference does not cancel the drain; its callback still comes.
    if (drain) pa_operation_unref(drain);
}

void PulseOutput::EndStream() {
    if (!stream_) return;
    // The callbacks go first, so a stream being torn down cannot call back into an object that may
    // itself be going away. feed_ is left to the caller.
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}
