// WAVE files: the check that a file is one the sound layer can play, and the
// program's own sounds, synthesised so that they need no file to ship.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using WaveBytes = std::vector<unsigned char>;

// How the samples of a playable file are stored, interleaved: 8-bit unsigned
// or 16-bit signed little-endian.
struct WaveFormat {
    int channels = 0;  // 1 or 2
    int rate = 0;      // frames per second
    int bits = 0;      // 8 or 16
    std::size_t FrameBytes() const { return static_cast<std::size_t>(channels * bits / 8); }
};

// True for a RIFF/WAVE image whose format chunk describes PCM samples of 8
// or 16 bits, mono or stereo, at a common rate, and which has a data chunk,
// wherever the other chunks stand. Anything else is not playable: the sound
// layer plays its beep instead.
bool IsPlayableWave(const unsigned char* data, std::size_t size);
bool IsPlayableWaveFile(const std::string& path);

// A playable file opened for its samples, which are read from the disk as
// they play: an hour-long file costs no more memory than a short one, and a
// header that claims more data than the file holds costs nothing.
class WaveFile {
public:
    // None for anything but a regular file that IsPlayableWave accepts with
    // at least one whole frame of data. A FIFO in the file's place is refused
    // without waiting for a writer.
    static std::optional<WaveFile> Open(const std::string& path);
    ~WaveFile();
    WaveFile(WaveFile&& other) noexcept;
    WaveFile& operator=(WaveFile&&) = delete;
    WaveFile(const WaveFile&) = delete;

    const WaveFormat& Format() const { return format_; }
    // The data chunk's length in whole frames, no more than the file holds.
    std::uint64_t DataBytes() const { return dataBytes_; }
    // Up to bytes of the data from offset on; 0 at its end, or where the file
    // now ends or cannot be read.
    std::size_t Read(std::uint64_t offset, unsigned char* out, std::size_t bytes) const;

private:
    WaveFile(int fd, WaveFormat format, std::uint64_t dataAt, std::uint64_t dataBytes);
    int fd_;
    WaveFormat format_;
    std::uint64_t dataAt_;
    std::uint64_t dataBytes_;
};

// "Pi.wav": a short beep followed by a pause, so that in a loop it pips.
WaveBytes BeepWave();
// "Kaan.wav": one stroke of a bell, dying away.
WaveBytes BellWave();
