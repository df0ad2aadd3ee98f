// The feed behind both outputs of the audio module: a loop must go round
// without a seam (a lost or doubled frame is a click in every alarm), a sound
// played once must end on its last frame, and no piece may split a frame.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/sound/module/sample_feed.h"

namespace {
std::shared_ptr<const WaveSound> Stereo16(const std::string& bytes) {
    return std::make_shared<const WaveSound>(WaveSound{2, 48000, 16, WaveBytes(bytes.begin(), bytes.end())});
}
// Takes pieces of the given sizes and joins what came out.
std::string TakeAll(SampleFeed& feed, std::initializer_list<std::size_t> pieces) {
    std::string out;
    for (std::size_t piece : pieces) {
        WaveBytes buffer(piece, '?');
        buffer.resize(feed.Take(buffer.data(), buffer.size()));
        out.append(buffer.begin(), buffer.end());
    }
    return out;
}
}  // namespace

TEST(SampleFeed, GivesWholeFramesOnceOrRoundAndRound) {
    struct Case {
        const char* what;
        bool loop;
        std::initializer_list<std::size_t> pieces;
        std::string expected;
        bool done;
    };
    const std::string sound = "AAAABBBBCCCC";  // three 4-byte frames
    const Case cases[] = {
        {"once, in one piece", false, {100}, sound, true},
        {"once, to the last frame and no further", false, {8, 8, 8}, sound, true},
        {"once, not yet at the end", false, {8}, "AAAABBBB", false},
        {"pieces cut to whole frames", false, {6, 3, 5}, "AAAABBBB", false},
        {"a loop over the seam in one piece", true, {20}, "AAAABBBBCCCCAAAABBBB", false},
        {"a loop in pieces across the seam", true, {8, 8, 12}, "AAAABBBBCCCCAAAABBBBCCCCAAAA", false},
    };
    for (const Case& c : cases) {
        SampleFeed feed(Stereo16(sound), c.loop);
        EXPECT_EQ(TakeAll(feed, c.pieces), c.expected) << c.what;
        EXPECT_EQ(feed.Done(), c.done) << c.what;
    }
}
