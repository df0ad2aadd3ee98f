// Where the program finds its own files: the shipped sounds and the audio
// module. An installed program takes them from its install prefix only, so
// no folder outside it (the tree it was built in, say) can hand it code.
// A test of the build tree names that tree in ZENTIL_TEST_BUILD_TREE, which
// then replaces the install folders.
#pragma once

#include <string>

inline constexpr const char* kTestBuildTreeVariable = "ZENTIL_TEST_BUILD_TREE";

// The folder of Pi.wav and Kaan.wav.
std::string ShippedSoundFolder();

// The folder of the zentil_audio module.
std::string AudioModuleFolder();
