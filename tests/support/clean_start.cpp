/*
 * Puts the settings file and the program's global state back to a fresh start, and reads, writes
 * and checks that file for tests.
 */
#include "support/clean_start.h"

#include <filesystem>

#include "app/clock_window.h"
#include "config/settings.h"
#include "events/tick_state.h"
#include "platform/profile/profile.h"
#include "support/file_bytes.h"

void CleanStart() {
    // No error when the file does not exist.
    std::filesystem::remove(SettingsFilePath());
    ResetSettingsToProgramStart();
    ResetTickState();
    hwndMain = nullptr;
}

std::string SettingsFileText() { return ReadFileBytes(SettingsFilePath()); }

void WriteSettingsFile(const std::string& text) { WriteFileBytes(SettingsFilePath(), text); }

bool SettingsFileComplete() {
    const std::string text = SettingsFileText();
    for (const char* section : {"Window", "Timer0", "Timer4", "Alarm0", "Alarm9", "Signal", "Format", "Date",
                                "Hand", "Dial", "Color", "Font"}) {
        // The brackets keep a bare word elsewhere in the text from counting as a section.
        if (text.find("[" + std::string(section) + "]") == std::string::npos) return false;
    }
    return true;
}
