/*
 * Copies a sound out piece by piece from a position kept between calls, so each piece continues
 * where the last ended.
 */
#include "platform/qt/sound/module/sample_feed.h"

#include <algorithm>
#include <cstring>

SampleFeed::SampleFeed(std::shared_ptr<const WaveSound> sound, bool loop) : sound_(std::move(sound)), loop_(loop) {}

std::size_t SampleFeed::Take(unsigned char* out, std::size_t bytes) {
    const WaveBytes& samples = sound_->samples;
    // With 4-byte frames, a request for 10 bytes is served as 8.
    bytes -= bytes % sound_->FrameBytes();
    std::size_t taken = 0;
    while (taken < bytes) {
        if (at_ == samples.size()) {
            if (!loop_) break;
            at_ = 0;
        }
        const std::size_t piece = std::min(bytes - taken, samples.size() - at_);
        std::memcpy(out + taken, samples.data() + at_, piece);
        at_ += piece;
        taken += piece;
    }
    return taken;
}
