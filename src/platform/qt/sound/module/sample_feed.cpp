/*
 * Hands out a sound's bytes by reading the file at a running offset, which returns to the start
 * for each round of a loop.
 */
#include "platform/qt/sound/module/sample_feed.h"

#include <algorithm>

SampleFeed::SampleFeed(WaveFile file, bool loop) : file_(std::move(file)), loop_(loop), length_(file_.DataBytes()) {}

std::size_t SampleFeed::Take(unsigned char* out, std::size_t bytes) {
    const std::size_t frame = Format().FrameBytes();
    bytes -= bytes % frame;
    std::size_t taken = 0;
    while (taken < bytes) {
        if (at_ == length_) {
            if (!loop_ || length_ == 0) break;
            at_ = 0;
        }
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(bytes - taken, length_ - at_));
        const std::size_t got = file_.Read(at_, out + taken, piece);
        if (got == 0) {
            // Each call starts on a frame, so a part frame was read by this one.
            const std::size_t part = static_cast<std::size_t>(at_ % frame);
            at_ -= part;
            taken -= part;
            // With 4-byte frames, a file ending at byte 10 gets length 8. The next pass then ends
            // the sound or starts the loop's round; length 0 ends a loop too.
            length_ = at_;
            continue;
        }
        at_ += got;
        taken += got;
    }
    return taken;
}
