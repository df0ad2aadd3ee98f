/*
 * Plays one sound at a time on a non-blocking ALSA device. Play opens the device and makes the
 * first writes; after that a timer calls Pump, which moves samples from the feed through pending_
 * to the device until the feed is empty, then waits for the drain. A finished sound, a Stop and a
 * failed write all end in Close, which resets the state.
 */
#include "platform/qt/sound/module/alsa_output.h"

#include <cerrno>

namespace {
constexpr unsigned kLatencyUsec = 100 * 1000;
constexpr int kPumpMs = 10;
// What one write hands over at most: a device that takes everything at once
// (the null device) still gives the event loop back between writes.
constexpr std::size_t kChunkFrames = 1024;
// 8 times 1024 is 8192 frames a pump, about 186 ms at 44100 Hz, so a single pump can fill the 100
// ms buffer.
constexpr int kChunksPerPump = 8;
}  // namespace

AlsaOutput::AlsaOutput() {
    pump_.setInterval(kPumpMs);
    QObject::connect(&pump_, &QTimer::timeout, &pump_, [this] { Pump(); });
}

AlsaOutput::~AlsaOutput() { Close(); }

bool AlsaOutput::Play(std::unique_ptr<SampleFeed> feed) {
    Close();
    const WaveSound& sound = feed->Sound();
    if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm_ = nullptr;
        return false;
    }
    if (snd_pcm_set_params(pcm_, sound.bits == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE,
                           SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(sound.channels),
                           static_cast<unsigned>(sound.rate), 1, kLatencyUsec) < 0) {
        Close();
        return false;
    }
    feed_ = std::move(feed);
    Pump();
    // The first Pump may already have closed the device, on an error or a finished drain.
    if (pcm_) pump_.start();
    return true;
}

void AlsaOutput::Stop() { Close(); }

void AlsaOutput::Pump() {
    if (draining_) {
        if (snd_pcm_state(pcm_) != SND_PCM_STATE_DRAINING) Close();
        return;
    }
    for (int i = 0; i < kChunksPerPump && pcm_ && !draining_; ++i)
        if (!Write()) break;
}

bool AlsaOutput::Write() {
    const std::size_t frameBytes = feed_->Sound().FrameBytes();
    if (pendingAt_ == pending_.size()) {
        pending_.resize(kChunkFrames * frameBytes);
        pending_.resize(feed_->Take(pending_.data(), pending_.size()));
        pendingAt_ = 0;
    }
    if (pending_.empty()) {
        draining_ = true;
        if (snd_pcm_drain(pcm_) == 0) Close();  // already played out; -EAGAIN: the pump watches it drain
        return false;
    }
    const snd_pcm_sframes_t written =
        snd_pcm_writei(pcm_, pending_.data() + pendingAt_, (pending_.size() - pendingAt_) / frameBytes);
    // The device is full; pendingAt_ has not moved, so the next pump offers the same frames.
    if (written == -EAGAIN) return false;
    if (written < 0) {
        // An underrun or a suspended device is recovered; anything else ends the sound.
        if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) Close();
        return false;
    }
    // With 4 bytes a frame, 300 frames written of a 4096-byte chunk move pendingAt_ to 1200, and
    // the next call offers the other 724.
    pendingAt_ += static_cast<std::size_t>(written) * frameBytes;
    return true;
}

void AlsaOutput::Close() {
    pump_.stop();
    if (pcm_) snd_pcm_close(pcm_);
    pcm_ = nullptr;
    feed_.reset();
    pending_.clear();
    pendingAt_ = 0;
    draining_ = false;
}

// The caller owns the object; LoadAlsaOutput puts it in a unique_ptr.
extern "C" Q_DECL_EXPORT SoundOutput* ZentilMakeAlsaOutput() { return new AlsaOutput; }
