/*
 * Recognises playable WAVE files, reads their samples from disk, and synthesises two sounds as
 * complete WAVE images in memory. FindLayout walks the chunks and hands the format chunk to
 * PlayableFormat; both the in-memory check and WaveFile::Open depend on its answer. Open parses
 * only the head of the file, cuts the claimed data length down to what the file holds, and keeps
 * the descriptor for later reads through ReadAt. BeepWave and BellWave compute samples as doubles,
 * which EncodeWave turns into a header and 16-bit data.
 */
#include "platform/sound/wave.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/descriptor.h"

namespace {
// The rate of the synthesised sounds only; a file keeps the rate its header gives.
constexpr int kRate = 16000;
// Enough of a file to find its format and data chunks behind the usual
// extra chunks (LIST, fact, bext).
constexpr std::size_t kHeadBytes = 64 * 1024;

// The top byte is widened to unsigned before its shift, since 0x80 or more shifted by 24 does not
// fit a signed int.
std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
bool Tag(const unsigned char* p, const char* tag) { return std::equal(p, p + 4, tag); }

// A data chunk ends the search: where it starts, how long it says it is,
// and the format found before it.
struct WaveLayout {
    WaveFormat format;
    std::size_t dataAt = 0;
    // The header's claim, not yet checked against the real length.
    std::uint32_t dataBytes = 0;
};

constexpr std::uint32_t kCommonRates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 88200, 96000};
constexpr std::uint16_t kPcm = 1, kExtensible = 0xfffe;

// The format chunk, when it is one the sound layer plays. An extensible
// format is PCM when its sub-format GUID starts with the PCM tag.
std::optional<WaveFormat> PlayableFormat(const unsigned char* fmt, std::uint32_t size) {
    if (size < 16) return std::nullopt;
    const unsigned format = Le16(fmt), channels = Le16(fmt + 2), bits = Le16(fmt + 14);
    const std::uint32_t rate = Le32(fmt + 4);
    // The sub-format GUID starts at byte 24 of an extensible chunk, which is 40 bytes long when
    // complete.
    const bool pcm = format == kPcm || (format == kExtensible && size >= 40 && Le16(fmt + 24) == kPcm);
    if (!pcm || (bits != 8 && bits != 16) || (channels != 1 && channels != 2) ||
        std::find(std::begin(kCommonRates), std::end(kCommonRates), rate) == std::end(kCommonRates))
        return std::nullopt;
    return WaveFormat{static_cast<int>(channels), static_cast<int>(rate), static_cast<int>(bits)};
}

std::optional<WaveLayout> FindLayout(const unsigned char* data, std::size_t size) {
    if (size < 12 || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE")) return std::nullopt;
    std::optional<WaveFormat> format;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const std::uint32_t chunk = Le32(data + at + 4);
        const unsigned char* body = data + at + 8;
        if (Tag(data + at, "fmt ")) {
            // PlayableFormat trusts the claimed chunk size, so the bytes it may look at, 40 at
            // most, must lie inside the buffer first.
            if (at + 8 + std::min<std::uint32_t>(chunk, 40) > size) return std::nullopt;
            format = PlayableFormat(body, chunk);
            if (!format) return std::nullopt;
        } else if (Tag(data + at, "data")) {
            if (!format || chunk == 0) return std::nullopt;
            // The claimed length is not compared with size, because the buffer may be just the
            // head of a longer file; Open limits it.
            return WaveLayout{*format, at + 8, chunk};
        }
        if (chunk > size) return std::nullopt;  // also keeps the sum below from wrapping
        // Chunks are padded to an even length that their size field leaves out: one of 5 bytes
        // takes 8 + 5 + 1 = 14.
        at += 8 + chunk + (chunk & 1);
    }
    return std::nullopt;
}

void Put32(WaveBytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(WaveBytes& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void PutTag(WaveBytes& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

// Mono 16-bit PCM from samples in [-1, 1].
WaveBytes EncodeWave(const std::vector<double>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    WaveBytes out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8, plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    // Bytes per second, then bytes per frame, then bits per sample; all three must agree with mono
    // 16-bit.
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (double s : samples) {
        // Scaling by 32767 rather than 32768 keeps a full-scale 1.0 within 16 bits.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        Put16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

double Seconds(std::size_t i) { return static_cast<double>(i) / kRate; }

// Repeats short and interrupted reads until the buffer is full; a count below bytes means the end
// of the file or an error. pread leaves the descriptor's own position alone.
std::size_t ReadAt(int fd, std::uint64_t offset, unsigned char* out, std::size_t bytes) {
    std::size_t got = 0;
    while (got < bytes) {
        const ssize_t n = ::pread(fd, out + got, bytes - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}
}  // namespace

bool IsPlayableWave(const unsigned char* data, std::size_t size) { return FindLayout(data, size).has_value(); }

bool IsPlayableWaveFile(const std::string& path) { return WaveFile::Open(path).has_value(); }

std::optional<WaveFile> WaveFile::Open(const std::string& path) {
    // Non-blocking only for the open itself, so that a FIFO cannot wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    WaveBytes head(kHeadBytes);
    // A file whose data chunk header starts beyond the head is refused.
    const std::optional<WaveLayout> layout = FindLayout(head.data(), ReadAt(fd.get(), 0, head.data(), head.size()));
    if (!layout) return std::nullopt;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    // With data at byte 44, a claim of 1000 bytes and a file of 545, 501 remain; 16-bit stereo
    // frames of 4 bytes then cut that to 500. The comparison keeps the unsigned subtraction from
    // wrapping.
    std::uint64_t data = size > layout->dataAt ? std::min<std::uint64_t>(layout->dataBytes, size - layout->dataAt) : 0;
    data -= data % layout->format.FrameBytes();
    if (data == 0) return std::nullopt;
    // The new object owns the descriptor from here and closes it in its destructor.
    return WaveFile(fd.release(), layout->format, layout->dataAt, data);
}

WaveFile::WaveFile(int fd, WaveFormat format, std::uint64_t dataAt, std::uint64_t dataBytes)
    : fd_(fd), format_(format), dataAt_(dataAt), dataBytes_(dataBytes) {}

// The source is left with -1, so that the descriptor is closed once only.
WaveFile::WaveFile(WaveFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), format_(other.format_), dataAt_(other.dataAt_), dataBytes_(other.dataBytes_) {}

WaveFile::~WaveFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t WaveFile::Read(std::uint64_t offset, unsigned char* out, std::size_t bytes) const {
    // Offsets count from the start of the samples, and this test also keeps the subtraction below
    // from wrapping.
    if (offset >= dataBytes_) return 0;
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, dataBytes_ - offset));
    return ReadAt(fd_, dataAt_ + offset, out, wanted);
}

WaveBytes BeepWave() {
    constexpr double kTone = 2000, kBeep = 0.12, kPause = 0.13, kFade = 0.005;
    std::vector<double> samples(static_cast<std::size_t>((kBeep + kPause) * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Seconds(i);
        // The remaining samples stay zero and form the pause.
        if (t >= kBeep) break;
        // Ramps of 5 ms at both ends avoid the click of an abrupt edge: 1 ms in, the factor is
        // 0.2.
        const double edge = std::min({1.0, t / kFade, (kBeep - t) / kFade});
        samples[i] = 0.6 * edge * std::sin(2 * std::numbers::pi * kTone * t);
    }
    return EncodeWave(samples);
}

WaveBytes BellWave() {
    // Partials of a struck bell relative to its strike tone, with their
    // strength and how fast each dies away (per second).
    struct Partial {
        double ratio, gain, decay;
    };
    constexpr Partial kPartials[] = {{0.5, 0.5, 1.2}, {1.0, 1.0, 2.0},  {1.19, 0.6, 2.6}, {1.5, 0.4, 3.2},
                                     {2.0, 0.5, 3.8}, {2.52, 0.3, 5.0}, {3.0, 0.2, 6.5}};
    constexpr double kStrike = 880, kLength = 1.6, kAttack = 0.002;
    std::vector<double> samples(static_cast<std::size_t>(kLength * kRate));
    double peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Seconds(i);
        double s = 0;
        for (const Partial& p : kPartials) s += p.gain * std::exp(-p.decay * t) * std::sin(2 * std::numbers::pi * kStrike * p.ratio * t);
        // A 2 ms rise softens the stroke, and the last 50 ms fade to silence, as the slowest
        // partial has not died away by then.
        samples[i] = s * std::min(1.0, t / kAttack) * std::min(1.0, (kLength - t) / 0.05);
        peak = std::max(peak, std::abs(samples[i]));
    }
    // The gains add up to 3.5, so the raw sum could exceed 1 and be clipped by EncodeWave; the
    // loudest sample is brought to 0.8 instead, which needs the peak of the whole sound first.
    for (double& s : samples) s *= 0.8 / peak;
    return EncodeWave(samples);
}
