/*
 * Resolves a sound name to a path by probing folders in order, the user's own folder being worked
 * out from the environment at each SoundFolders call.
 */
#include "platform/sound_files.h"

#include <cstdlib>
#include <filesystem>

namespace {
// The folder of the settings file: $XDG_CONFIG_HOME/zentil, or ~/.config/zentil.
std::string SettingsFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty value is ignored, as the XDG base directory rules ask, and HOME decides
    // instead.
    if (config != nullptr && config[0] == '/') return std::string(config) + "/zentil";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config/zentil";
}
}  // namespace

std::string FindSoundFile(const std::string& name, const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    if (name.empty()) return {};
    const fs::path path(name);
    // With an error code passed in, a folder that is missing or cannot be read counts as "not
    // here" instead of throwing.
    std::error_code error;
    if (path.is_absolute()) return fs::is_regular_file(path, error) ? name : std::string();
    for (const std::string& folder : folders) {
        const fs::path candidate = fs::path(folder) / path;
        if (fs::is_regular_file(candidate, error)) return candidate.string();
    }
    return {};
}

std::vector<std::string> SoundFolders() {
    return {SettingsFolder(), ZENTIL_DATA_DIR, ZENTIL_BUILD_SOUND_DIR};
}
