// The bytes of one sound in the order they are to be played: once, or round
// and round without a seam for a loop, in whatever pieces an output asks for.
// They are read from the file as they are asked for, never held whole.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sound/wave.h"

class SampleFeed {
public:
    SampleFeed(WaveFile file, bool loop);

    // Copies up to `bytes` (rounded down to whole frames) into `out`; returns
    // how many it copied, 0 once a sound played once has been handed out. A
    // file that ends early (cut while it plays) ends the sound there, or a
    // loop's round.
    std::size_t Take(unsigned char* out, std::size_t bytes);
    bool Done() const { return (!loop_ || length_ == 0) && at_ == length_; }
    const WaveFormat& Format() const { return file_.Format(); }

private:
    WaveFile file_;
    bool loop_;
    std::uint64_t length_;  // what the file has turned out to hold
    std::uint64_t at_ = 0;
};
