// WAVE files: the check that a file is one the sound layer can play, and the
// program's own sounds, synthesised so that they need no file to ship.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

using WaveBytes = std::vector<unsigned char>;

// True for a RIFF/WAVE image whose format chunk describes uncompressed PCM
// (or float) samples and which has a data chunk. Anything else would leave
// the player waiting or failing with no sound.
bool IsPlayableWave(const unsigned char* data, std::size_t size);
bool IsPlayableWaveFile(const std::string& path);

// "Pi.wav": a short beep followed by a pause, so that in a loop it pips.
WaveBytes BeepWave();
// "Kaan.wav": one stroke of a bell, dying away.
WaveBytes BellWave();
