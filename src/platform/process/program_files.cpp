/*
 * Picks, on each call, between the folders compiled into the program and a build tree given by the
 * environment; a tree path that is not absolute counts as unset.
 */
#include "platform/process/program_files.h"

#include <cstdlib>

namespace {
// The build tree a test named, "" for an installed run.
std::string TestBuildTree() {
    const char* tree = std::getenv(kTestBuildTreeVariable);
    return tree != nullptr && tree[0] == '/' ? std::string(tree) : std::string();
}
}  // namespace

std::string ShippedSoundFolder() {
    const std::string tree = TestBuildTree();
    return tree.empty() ? std::string(ZENTIL_DATA_DIR) : tree + "/sounds";
}

std::string AudioModuleFolder() {
    const std::string tree = TestBuildTree();
    return tree.empty() ? std::string(ZENTIL_AUDIO_DIR) : tree;
}
