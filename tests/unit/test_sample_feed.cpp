// The feed behind both outputs of the audio module: a loop must go round
// without a seam (a lost or doubled frame is a click in every alarm), a sound
// played once must end on its last frame, and no piece may split a frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "support/file_bytes.h"

#include "platform/qt/sound/module/sample_feed.h"

namespace {
std::string Le32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// A 16-bit stereo file of its own holding the bytes as its data.
struct StereoFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zentil-feed-" + std::to_string(::getpid()) + ".wav");
    explicit StereoFile(const std::string& data) {
        const std::string fmt = std::string{1, 0, 2, 0} + Le32(48000) + Le32(48000 * 4) + std::string{4, 0, 16, 0};
        WriteFileBytes(path, "RIFF" + Le32(36 + data.size()) + "WAVE" + "fmt " + Le32(16) + fmt + "data" +
                                 Le32(data.size()) + data);
    }
    ~StereoFile() { std::filesystem::remove(path); }
    WaveFile Open() const { return std::move(*WaveFile::Open(path.string())); }
    // Cuts the file to keep only `bytes` of its data.
    void CutDataTo(std::size_t bytes) const { std::filesystem::resize_file(path, 44 + bytes); }
};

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
    const StereoFile file(sound);
    for (const Case& c : cases) {
        SampleFeed feed(file.Open(), c.loop);
        EXPECT_EQ(TakeAll(feed, c.pieces), c.expected) << c.what;
        EXPECT_EQ(feed.Done(), c.done) << c.what;
    }
}

// The file is read as it plays: one cut meanwhile (a copy still being made,
// a file replaced) ends the sound where the file now ends, on a whole frame,
// and a loop goes round what is left; a loop over nothing ends.
TEST(SampleFeed, AFileCutWhileItPlaysEndsOnAWholeFrame) {
    struct Case {
        const char* what;
        bool loop;
        std::size_t keep;  // bytes of data left after the first piece
        std::string expected;
        bool done;
    };
    const Case cases[] = {
        {"once, cut inside a frame", false, 10, "AAAABBBB", true},
        {"a loop, cut to two frames", true, 8, "AAAABBBBAAAABBBBAAAA", false},
        {"a loop, cut to nothing", true, 0, "", true},
    };
    for (const Case& c : cases) {
        const StereoFile file("AAAABBBBCCCCDDDD");
        SampleFeed feed(file.Open(), c.loop);
        file.CutDataTo(c.keep);
        EXPECT_EQ(TakeAll(feed, {20}), c.expected) << c.what;
        EXPECT_EQ(feed.Done(), c.done) << c.what;
    }
}
