// WAVE files: the check that a file is one the sound layer can play, and the
// program's own sounds, synthesised so that they need no file to ship.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

using WaveBytes = std::vector<unsigned char>;

// The samples of a playable file, interleaved as stored: 8-bit unsigned or
// 16-bit signed little-endian, whole frames only.
struct WaveSound {
    int channels = 0;  // 1 or 2
    int rate = 0;      // frames per second
    int bits = 0;      // 8 or 16
    WaveBytes samples;
    std::size_t FrameBytes() const { return static_cast<std::size_t>(channels * bits / 8); }
};

// True for a RIFF/WAVE image whose format chunk describes PCM samples of 8
// or 16 bits, mono or stereo, at a common rate, and which has a data chunk,
// wherever the other chunks stand. Anything else is not playable: the sound
// layer plays its beep instead.
bool IsPlayableWave(const unsigned char* data, std::size_t size);
bool IsPlayableWaveFile(const std::string& path);

// The samples of a playable file; none for anything else, or a data chunk
// without a whole frame. A data chunk longer than the file gives what the
// file holds; one of more than 64 MiB (six minutes of 48 kHz stereo) gives
// its first 64 MiB, so that an absurd file cannot exhaust the memory.
std::optional<WaveSound> ReadWaveFile(const std::string& path);

// "Pi.wav": a short beep followed by a pause, so that in a loop it pips.
WaveBytes BeepWave();
// "Kaan.wav": one stroke of a bell, dying away.
WaveBytes BellWave();
