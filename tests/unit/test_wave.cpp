// The player is only ever handed files that pass IsPlayableWave and plays
// what WaveFile reads: a damaged or foreign file must be refused here,
// so that the beep sounds in its place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sound/wave.h"

namespace {
// A minimal image: RIFF header, then the given chunks.
WaveBytes Riff(const std::string& form, const std::string& chunks) {
    // The four zeros are the RIFF size field, which is not filled in; files built this way still
    // count as playable, so the size is not relied on. With the form the header is 12 bytes long.
    WaveBytes out = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
    out.insert(out.end(), form.begin(), form.end());
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}
// Lowest byte first, as RIFF wants it: 44100 is 0xAC44 and becomes 44 AC 00 00.
std::string Le32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
// Writes the true length of the body and adds no padding. RIFF aligns chunks to even offsets, so a
// caller with an odd body that is followed by another chunk appends the zero byte itself.
std::string Chunk(const std::string& tag, const std::string& body) { return tag + Le32(body.size()) + body; }
std::string Fmt(int format, int channels, std::uint32_t rate, int bits) {
    std::string b = {char(format), char(format >> 8), char(channels), 0};
    // The byte rate wraps as a 32-bit field would, for the absurd rates too.
    b += Le32(rate) + Le32(rate * std::uint32_t(channels * bits / 8));
    // The first value is the size of one frame, 4 for 16-bit stereo. With these fields the body is
    // 16 bytes long.
    b += std::string{char(channels * bits / 8), 0, char(bits), 0};
    return Chunk("fmt ", b);
}
// WAVE_FORMAT_EXTENSIBLE with the sub-format `format`.
std::string Extensible(int format, int channels, std::uint32_t rate, int bits) {
    // Drops the tag and length, 8 bytes, since Chunk writes new ones for the longer body: 16 bytes
    // here, 8 more and then 16 for the sub-format make 40.
    std::string b = Fmt(1, channels, rate, bits).substr(8);
    // Overwrites the format tag with 0xFFFE, low byte first; the real format moves to the start of
    // the sub-format below.
    b[0] = char(0xfe), b[1] = char(0xff);
    b += std::string{22, 0, char(bits), 0} + Le32(channels == 2 ? 3 : 4);
    b += std::string{char(format), 0, 0, 0, 0, 0, 0x10, 0, char(0x80), 0, 0, char(0xaa), 0, 0x38, char(0x9b), 0x71};
    return Chunk("fmt ", b);
}
// A folder of the test's own, removed at the end.
struct TestFolder {
    // The process id keeps test programs running at the same time out of each other's folder.
    std::string path = std::filesystem::temp_directory_path() / ("zentil-wave-" + std::to_string(::getpid()));
    TestFolder() { std::filesystem::create_directories(path); }
    // Runs also when a failed ASSERT leaves the test early, so no folder stays behind.
    ~TestFolder() { std::filesystem::remove_all(path); }
};
// Four bytes are one frame of 16-bit stereo or four of 8-bit mono, so each playable case has at
// least one whole frame.
const std::string kData = Chunk("data", std::string(4, '\0'));

bool Playable(const WaveBytes& w) { return IsPlayableWave(w.data(), w.size()); }

// Samples of a generated 16-bit mono wave.
std::vector<int> Samples(const WaveBytes& w) {
    std::vector<int> s;
    // 44 is 12 for the header, 8 + 16 for the format chunk and 8 for the start of the data chunk,
    // so this fits only waves laid out in just that way. The cast brings back the sign: FF FF is
    // -1, not 65535.
    for (std::size_t i = 44; i + 1 < w.size(); i += 2) s.push_back(static_cast<std::int16_t>(w[i] | (w[i + 1] << 8)));
    return s;
}
double Rms(const std::vector<int>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    // One factor is made a double first, because three squares of full-scale samples already
    // overflow an int. The range must not be empty, or the mean divides by zero.
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}
}  // namespace

TEST(Wave, PlaysPcmOf8Or16BitsMonoOrStereoAtCommonRatesAndNothingElse) {
    struct Case {
        const char* what;
        WaveBytes bytes;
        bool playable;
    };
    // A refused case mostly differs from a playable one in a single point. The chunk size
    // 0xfffffff8 is chosen for its sum: with the 8 bytes of the chunk's head it wraps to 0 in 32
    // bits, and a reader adding that way would stay on the same chunk. The cut extensible format
    // holds 22 of the 40 bytes it announces.
    const Case cases[] = {
        {"8 bit mono 8 kHz", Riff("WAVE", Fmt(1, 1, 8000, 8) + kData), true},
        {"16 bit mono 16 kHz", Riff("WAVE", Fmt(1, 1, 16000, 16) + kData), true},
        {"8 bit stereo 22.05 kHz", Riff("WAVE", Fmt(1, 2, 22050, 8) + kData), true},
        {"16 bit stereo 44.1 kHz", Riff("WAVE", Fmt(1, 2, 44100, 16) + kData), true},
        {"16 bit stereo 48 kHz", Riff("WAVE", Fmt(1, 2, 48000, 16) + kData), true},
        {"16 bit mono 11.025 kHz", Riff("WAVE", Fmt(1, 1, 11025, 16) + kData), true},
        {"16 bit stereo 96 kHz", Riff("WAVE", Fmt(1, 2, 96000, 16) + kData), true},
        {"extensible PCM", Riff("WAVE", Extensible(1, 2, 44100, 16) + kData), true},
        {"extra chunk first", Riff("WAVE", Chunk("LIST", "abc") + std::string(1, '\0') + Fmt(1, 1, 8000, 8) + kData), true},
        {"extra chunks around the format", Riff("WAVE", Chunk("bext", std::string(602, 'x')) + Fmt(1, 2, 48000, 16) +
                                                          Chunk("fact", Le32(1)) + Chunk("LIST", "odd") + std::string(1, '\0') + kData),
         true},
        {"float", Riff("WAVE", Fmt(3, 2, 44100, 32) + kData), false},
        {"extensible float", Riff("WAVE", Extensible(3, 2, 44100, 32) + kData), false},
        {"24 bit", Riff("WAVE", Fmt(1, 2, 48000, 24) + kData), false},
        {"32 bit", Riff("WAVE", Fmt(1, 1, 48000, 32) + kData), false},
        {"three channels", Riff("WAVE", Fmt(1, 3, 48000, 16) + kData), false},
        {"six channels", Riff("WAVE", Fmt(1, 6, 48000, 16) + kData), false},
        {"odd rate", Riff("WAVE", Fmt(1, 1, 12345, 16) + kData), false},
        {"rate 0", Riff("WAVE", Fmt(1, 1, 0, 16) + kData), false},
        {"absurd rate", Riff("WAVE", Fmt(1, 1, 0x7fffffff, 16) + kData), false},
        {"ADPCM", Riff("WAVE", Fmt(2, 1, 8000, 4) + kData), false},
        {"mu-law", Riff("WAVE", Fmt(7, 1, 8000, 8) + kData), false},
        {"empty", {}, false},
        {"text named .wav", WaveBytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, false},
        {"not a WAVE form", Riff("AVI ", Fmt(1, 1, 8000, 16) + kData), false},
        {"no channels", Riff("WAVE", Fmt(1, 0, 8000, 16) + kData), false},
        {"odd sample size", Riff("WAVE", Fmt(1, 1, 8000, 12) + kData), false},
        {"data before format", Riff("WAVE", kData + Fmt(1, 1, 8000, 16)), false},
        {"no data", Riff("WAVE", Fmt(1, 1, 8000, 16)), false},
        {"empty data", Riff("WAVE", Fmt(1, 1, 8000, 16) + Chunk("data", "")), false},
        {"chunk size past the end", Riff("WAVE", "LIST" + Le32(0xfffffff8u) + Fmt(1, 1, 8000, 16) + kData), false},
        {"cut inside the format", Riff("WAVE", Fmt(1, 1, 8000, 16).substr(0, 14)), false},
        {"extensible cut short", Riff("WAVE", Extensible(1, 2, 44100, 16).substr(0, 30)), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Playable(c.bytes), c.playable) << c.what;
}

// The data as a player reads it, in pieces of a few bytes.
std::string ReadAllData(const WaveFile& file) {
    std::string data;
    // Three bytes do not divide evenly into 16-bit samples, so reads start and stop in the middle
    // of them. The offset is the amount read so far, and a result of 0 ends the loop.
    unsigned char piece[3];
    for (std::size_t got; (got = file.Read(data.size(), piece, sizeof piece)) > 0;) data.append(piece, piece + got);
    return data;
}

TEST(Wave, ReadingGivesTheSamplesOfWholeFrames) {
    struct Case {
        const char* what;
        std::string chunks;
        int channels, rate, bits;
        std::string samples;  // "" when the file is refused
    };
    const std::string four = "\x01\x02\x03\x04";
    // Whole frames actually present are what counts. With 16-bit stereo five bytes give one frame
    // of four, and three bytes give none, so the file is refused. A claim of 1000 bytes or 2 GiB
    // is cut to the four that are there.
    const Case cases[] = {
        {"16 bit stereo behind extra chunks", Chunk("LIST", "abc") + std::string(1, '\0') + Fmt(1, 2, 44100, 16) +
                                                  Chunk("fact", Le32(1)) + Chunk("data", four + four),
         2, 44100, 16, four + four},
        {"8 bit mono", Fmt(1, 1, 8000, 8) + Chunk("data", "\x80\x81\x7f"), 1, 8000, 8, "\x80\x81\x7f"},
        {"a chunk after the data", Fmt(1, 1, 16000, 16) + Chunk("data", four) + Chunk("LIST", "abcd"), 1, 16000, 16, four},
        {"an odd byte after the last frame", Fmt(1, 2, 48000, 16) + Chunk("data", four + "\x05"), 2, 48000, 16, four},
        {"data longer than the file", Fmt(1, 1, 16000, 16) + "data" + Le32(1000) + four, 1, 16000, 16, four},
        {"2 GiB claimed, four bytes held", Fmt(1, 1, 16000, 16) + "data" + Le32(0x80000000u) + four, 1, 16000, 16, four},
        {"less than one frame", Fmt(1, 2, 48000, 16) + Chunk("data", "\x01\x02\x03"), 2, 48000, 16, ""},
        {"not playable", Fmt(3, 2, 44100, 32) + Chunk("data", four + four), 0, 0, 0, ""},
    };
    TestFolder dir;
    for (const Case& c : cases) {
        const std::string path = dir.path + "/sound.wav";
        const WaveBytes bytes = Riff("WAVE", c.chunks);
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before Open looks for them. Each round replaces the file of the one before.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const std::optional<WaveFile> file = WaveFile::Open(path);
        if (c.samples.empty()) {
            EXPECT_FALSE(file.has_value()) << c.what;
            // The format numbers of refused cases are placeholders and are not compared.
            continue;
        }
        ASSERT_TRUE(file.has_value()) << c.what;
        EXPECT_EQ(file->Format().channels, c.channels) << c.what;
        EXPECT_EQ(file->Format().rate, c.rate) << c.what;
        EXPECT_EQ(file->Format().bits, c.bits) << c.what;
        EXPECT_EQ(file->DataBytes(), c.samples.size()) << c.what;
        EXPECT_EQ(ReadAllData(*file), c.samples) << c.what;
    }
}

TEST(Wave, OnlyARegularFileOpensAndAFifoDoesNotWait) {
    TestFolder dir;
    const std::string fifo = dir.path + "/fifo.wav";
    // Opening a FIFO for reading normally waits for a writer. None comes here, so an Open that
    // waited would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/nonexistent/Pi.wav"), std::string("/"), fifo})
        EXPECT_FALSE(WaveFile::Open(path).has_value()) << path;
}

TEST(Wave, AFileCutWhileItPlaysEndsWhereItNowEnds) {
    TestFolder dir;
    const std::string path = dir.path + "/sound.wav";
    const WaveBytes bytes = Riff("WAVE", Fmt(1, 1, 16000, 16) + Chunk("data", std::string(400, 'x')));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::optional<WaveFile> file = WaveFile::Open(path);
    ASSERT_TRUE(file.has_value());
    // The file is 44 + 400 bytes and is cut to 144 after opening, which leaves 100 bytes of
    // samples. Reading must stop there although 400 were present when it was opened.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(bytes.size() - 300)), 0);
    EXPECT_EQ(ReadAllData(*file), std::string(100, 'x'));
}

TEST(Wave, FilesOnDiskAreCheckedTheSameWay) {
    EXPECT_FALSE(IsPlayableWaveFile("/nonexistent/Pi.wav"));
    EXPECT_FALSE(IsPlayableWaveFile("/"));
    // The build supplies the folder as a string literal, joined to the name here; both sounds must
    // be there before the test runs.
    EXPECT_TRUE(IsPlayableWaveFile(ZENTIL_BUILD_SOUND_DIR "/Pi.wav"));
    EXPECT_TRUE(IsPlayableWaveFile(ZENTIL_BUILD_SOUND_DIR "/Kaan.wav"));
}

TEST(Wave, BeepPipsAndBellDiesAway) {
    const WaveBytes beep = BeepWave(), bell = BellWave();
    ASSERT_TRUE(Playable(beep));
    ASSERT_TRUE(Playable(bell));
    const std::vector<int> b = Samples(beep), k = Samples(bell);
    ASSERT_EQ(b.size(), 4000u);  // 0.25 s at 16 kHz
    // Stops at 1800, short of the pause that must have begun by 2000, so the exact moment of the
    // change is left open.
    EXPECT_GT(Rms(b, 0, 1800), 10000);      // the beep...
    EXPECT_EQ(Rms(b, 2000, b.size()), 0);   // ...then the pause that makes a loop pip
    // Compares the first and last 3200 samples. The bell must be longer than that, or the unsigned
    // subtraction would wrap.
    const double start = Rms(k, 0, 3200), end = Rms(k, k.size() - 3200, k.size());
    EXPECT_GT(start, 4000);
    EXPECT_LT(end, start / 10);
}
