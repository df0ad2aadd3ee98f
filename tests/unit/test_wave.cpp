// The player is only ever handed files that pass IsPlayableWave: a damaged
// or foreign file must be refused here, or an alarm hangs silently.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/sound/wave.h"

namespace {
// A minimal image: RIFF header, then the given chunks.
WaveBytes Riff(const std::string& form, const std::string& chunks) {
    WaveBytes out = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
    out.insert(out.end(), form.begin(), form.end());
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}
std::string Le32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string Chunk(const std::string& tag, const std::string& body) { return tag + Le32(body.size()) + body; }
std::string Fmt(int format, int channels, int rate, int bits) {
    std::string b = {char(format), char(format >> 8), char(channels), 0};
    b += Le32(rate) + Le32(rate * channels * bits / 8);
    b += std::string{char(channels * bits / 8), 0, char(bits), 0};
    return Chunk("fmt ", b);
}
const std::string kData = Chunk("data", std::string(4, '\0'));

bool Playable(const WaveBytes& w) { return IsPlayableWave(w.data(), w.size()); }

// Samples of a generated 16-bit mono wave.
std::vector<int> Samples(const WaveBytes& w) {
    std::vector<int> s;
    for (std::size_t i = 44; i + 1 < w.size(); i += 2) s.push_back(static_cast<std::int16_t>(w[i] | (w[i + 1] << 8)));
    return s;
}
double Rms(const std::vector<int>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}
}  // namespace

TEST(Wave, RefusesWhatThePlayerCannotPlay) {
    struct Case {
        const char* what;
        WaveBytes bytes;
        bool playable;
    };
    const Case cases[] = {
        {"pcm 16 bit", Riff("WAVE", Fmt(1, 1, 8000, 16) + kData), true},
        {"float stereo", Riff("WAVE", Fmt(3, 2, 44100, 32) + kData), true},
        {"extra chunk first", Riff("WAVE", Chunk("LIST", "abc") + std::string(1, '\0') + Fmt(1, 1, 8000, 8) + kData), true},
        {"empty", {}, false},
        {"text named .wav", WaveBytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, false},
        {"not a WAVE form", Riff("AVI ", Fmt(1, 1, 8000, 16) + kData), false},
        {"compressed", Riff("WAVE", Fmt(2, 1, 8000, 4) + kData), false},
        {"no channels", Riff("WAVE", Fmt(1, 0, 8000, 16) + kData), false},
        {"odd sample size", Riff("WAVE", Fmt(1, 1, 8000, 12) + kData), false},
        {"data before format", Riff("WAVE", kData + Fmt(1, 1, 8000, 16)), false},
        {"no data", Riff("WAVE", Fmt(1, 1, 8000, 16)), false},
        {"empty data", Riff("WAVE", Fmt(1, 1, 8000, 16) + Chunk("data", "")), false},
        {"chunk size past the end", Riff("WAVE", "LIST" + Le32(0xfffffff8u) + Fmt(1, 1, 8000, 16) + kData), false},
        {"cut inside the format", Riff("WAVE", Fmt(1, 1, 8000, 16).substr(0, 14)), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Playable(c.bytes), c.playable) << c.what;
}

TEST(Wave, FilesOnDiskAreCheckedTheSameWay) {
    EXPECT_FALSE(IsPlayableWaveFile("/nonexistent/Pi.wav"));
    EXPECT_FALSE(IsPlayableWaveFile("/"));
    EXPECT_TRUE(IsPlayableWaveFile(ZENTIL_BUILD_SOUND_DIR "/Pi.wav"));
    EXPECT_TRUE(IsPlayableWaveFile(ZENTIL_BUILD_SOUND_DIR "/Kaan.wav"));
}

TEST(Wave, BeepPipsAndBellDiesAway) {
    const WaveBytes beep = BeepWave(), bell = BellWave();
    ASSERT_TRUE(Playable(beep));
    ASSERT_TRUE(Playable(bell));
    const std::vector<int> b = Samples(beep), k = Samples(bell);
    ASSERT_EQ(b.size(), 4000u);  // 0.25 s at 16 kHz
    EXPECT_GT(Rms(b, 0, 1800), 10000);      // the beep...
    EXPECT_EQ(Rms(b, 2000, b.size()), 0);   // ...then the pause that makes a loop pip
    const double start = Rms(k, 0, 3200), end = Rms(k, k.size() - 3200, k.size());
    EXPECT_GT(start, 4000);
    EXPECT_LT(end, start / 10);
}
