// The bytes of one sound in the order they are to be played: once, or round
// and round without a seam for a loop, in whatever pieces an output asks for.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/sound/wave.h"

class SampleFeed {
public:
    SampleFeed(std::shared_ptr<const WaveSound> sound, bool loop);

    // Copies up to `bytes` (rounded down to whole frames) into `out`; returns
    // how many it copied, 0 once a sound played once has been handed out.
    std::size_t Take(unsigned char* out, std::size_t bytes);
    bool Done() const { return !loop_ && at_ == sound_->samples.size(); }
    const WaveSound& Sound() const { return *sound_; }

private:
    std::shared_ptr<const WaveSound> sound_;
    bool loop_;
    std::size_t at_ = 0;
};
