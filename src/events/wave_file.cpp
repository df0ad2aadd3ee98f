/*
 * Moves a sound file name between a dialog box, the setting behind it, and the file chooser or the
 * player. Browse starts from the setting, not from what the box holds, and ends by writing the
 * setting into the box. Test goes the other way, from box to setting to player.
 */
#include "events/wave_file.h"

#include <cstring>
#include <filesystem>

#include "config/settings.h"
#include "platform/platform.h"
#include "platform/profile/profile.h"
#include "platform/sound/sound_files.h"

namespace {

// Where the chooser starts: the file the sound layer would play, else the
// name in the settings folder, where a user's own sounds are looked up first.
std::string StartingPath(const std::string& name) {
    // An empty name must leave here: joined to the settings folder below, it would give the folder
    // itself.
    if (name.empty() || std::filesystem::path(name).is_absolute()) return name;
    std::string found = FindSoundFile(name, SoundFolders());
    if (!found.empty()) return found;
    return (std::filesystem::path(SettingsFolder()) / name).string();
}

}  // namespace

bool ChooseWaveFile(WindowHandle* owner, WaveFileName& name) {
    OpenFileRequest request;
    request.filters = {{"Wave Files (*.wav)", "*.wav"}, {"All Files (*.*)", "*.*"}};
    request.filterIndex = 0;
    request.initialFile = StartingPath(FieldText(name));
    request.defaultExtension = "wav";
    request.fileMustExist = true;
    const std::optional<std::string> chosen = TheModal().ChooseOpenFile(owner, request);
    // The parameter is a reference to the array, so sizeof is 256, not a pointer's size: 255 bytes
    // fit with the NUL at name[255], 256 are refused.
    if (!chosen || chosen->size() >= sizeof name) return false;
    std::memcpy(name, chosen->data(), chosen->size());
    name[chosen->size()] = '\0';
    return true;
}

void BrowseWaveFile(Dialog& dialog, int box, WaveFileName& setting) {
    ChooseWaveFile(&dialog, setting);
    SetDlgItemText(dialog, box, setting);
}

void TestWaveFile(Dialog& dialog, int box, WaveFileName& setting) {
    GetDlgItemText(dialog, box, setting);
    TheSound().PlaySound(FieldText(setting), SoundMode::Once);
}
