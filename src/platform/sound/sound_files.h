// Where the sound layer looks for a sound file name from the settings.
#pragma once

#include <string>
#include <vector>

// An absolute name as it stands; a relative one in the first folder that
// holds it; "" when no folder does (the caller then plays its built-in sound).
// The name is only ever opened as a file, never handed to a shell. It touches
// the file system, which may hang (a network or FUSE mount): the sound thread
// calls it, never the clock's.
std::string FindSoundFile(const std::string& name, const std::vector<std::string>& folders);

// The settings folder first, so that a user's own "Pi.wav" wins, then the
// shipped sounds (ShippedSoundFolder).
std::vector<std::string> SoundFolders();
