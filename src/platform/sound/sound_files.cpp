/*
 * Resolves a sound name to an existing regular file, searching the settings folder before the
 * shipped one when given SoundFolders' list.
 */
#include "platform/sound/sound_files.h"

#include <filesystem>

#include "platform/process/program_files.h"
#include "platform/profile/profile.h"

std::string FindSoundFile(const std::string& name, const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    if (name.empty()) return {};
    const fs::path path(name);
    std::error_code error;
    // An absolute name skips the folders. The error argument makes a failed lookup count as not
    // found instead of throwing.
    if (path.is_absolute()) return fs::is_regular_file(path, error) ? name : std::string();
    for (const std::string& folder : folders) {
        const fs::path candidate = fs::path(folder) / path;
        if (fs::is_regular_file(candidate, error)) return candidate.string();
    }
    return {};
}

std::vector<std::string> SoundFolders() {
    return {SettingsFolder(), ShippedSoundFolder()};
}
